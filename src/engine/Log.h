#pragma once
// The game's log: plain lines to stderr and to a file in the data folder, where each line
// starts with its local time. A line said again and again (an error once a frame) is
// written once, and then once more with how often it came. Tests capture the lines with
// LogCapture instead of reading stderr; captures see every line.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

namespace Log {
void Write(LogLevel level, std::string_view text);
inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }

// Appends every line to this file from now on, the user's alone (0600), starting with
// startLine; an empty path stops file logging. A file grown past kMaxFileBytes is kept as
// "<file>.1", replacing the one kept before, and a new one begun.
void SetFile(const std::filesystem::path& file, std::string_view startLine = {});
inline constexpr std::uintmax_t kMaxFileBytes = 1u << 20;
void SetEchoToStderr(bool echo);
}  // namespace Log

// Collects every line written while it lives (captures nest; the innermost sees them
// first, and every active capture records them). Quiet captures keep stderr clean.
class LogCapture {
public:
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    std::vector<std::string> Lines() const;
    std::vector<std::string> Lines(LogLevel level) const;
    bool Contains(std::string_view fragment) const;
    std::size_t Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

    void Record(const LogEntry& entry) { entries_.push_back(entry); }
    bool quiet() const { return quiet_; }

private:
    std::vector<LogEntry> entries_;
    bool quiet_;
};

}  // namespace engine

// Development-only lines: compiled out of every build but Debug.
#ifdef SALVORA_DEV_BUILD
#define SALVORA_DEV_LOG(text) ::engine::Log::Info(text)
#else
#define SALVORA_DEV_LOG(text) ((void)0)
#endif
