#include "engine/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>

namespace engine {
namespace {

std::string_view Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

// Local time to the millisecond, as the file's lines begin. The system's clock, not the
// game's: a log tells when things happened, also in runs on a simulated clock.
std::string TimeStamp(std::chrono::system_clock::time_point now = std::chrono::system_clock::now()) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + n, sizeof text - n, ".%03d", int(millis));
    return text;
}

class LogFile {
public:
    ~LogFile() { Close(); }

    void Open(const std::filesystem::path& file) {
        Close();
        path_ = file;
        std::error_code ec;
        if (std::filesystem::file_size(file, ec) > Log::kMaxFileBytes && !ec) KeepAside();
        OpenPath();
    }

    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    bool open() const { return fd_ >= 0; }

    void WriteLine(std::string_view time, std::string_view line) {
        if (fd_ < 0) return;
        std::string text;
        text.reserve(time.size() + line.size() + 2);
        text.append(time).append(" ").append(line).append("\n");
        if (size_ + text.size() > Log::kMaxFileBytes && size_ > 0) {
            Close();
            KeepAside();
            OpenPath();
            if (fd_ < 0) return;
        }
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
            if (n <= 0) return;   // a full disk loses log lines, never the game
            done += std::size_t(n);
        }
        size_ += text.size();
    }

private:
    void KeepAside() {
        std::error_code ec;
        std::filesystem::rename(path_, path_.string() + ".1", ec);
    }

    void OpenPath() {
        std::error_code ec;
        std::filesystem::create_directories(path_.parent_path(), ec);
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd_ < 0) return;
        ::fchmod(fd_, 0600);   // also a file an older version made for everyone to read
        struct stat info {};
        size_ = ::fstat(fd_, &info) == 0 ? std::uintmax_t(info.st_size) : 0;
    }

    std::filesystem::path path_;
    int fd_ = -1;
    std::uintmax_t size_ = 0;
};

struct LogState {
    LogFile file;
    bool echo = true;
    std::vector<LogCapture*> captures;
    // The last line written and how often it came again since.
    LogLevel lastLevel = LogLevel::Info;
    std::string last;
    bool any = false;
    std::size_t repeats = 0;
    std::chrono::system_clock::time_point repeatTime;   // formatted only once the repeats are told
    bool repeatEchoed = false;

    ~LogState() { EndRepeats(); }

    // Says how often the last line came again, once a different one comes (or the file closes).
    void EndRepeats() {
        if (repeats == 0) return;
        const std::string line = "(the line above came " + std::to_string(repeats) + " more time" +
                                 (repeats == 1 ? "" : "s") + ")";
        if (repeatEchoed) std::cerr << line << '\n';
        file.WriteLine(TimeStamp(repeatTime), line);
        repeats = 0;
    }
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    bool quiet = false;
    for (LogCapture* capture : state.captures) {
        capture->Record({level, std::string(text)});
        quiet = quiet || capture->quiet();
    }
    const bool echo = state.echo && !quiet;
    if (!echo && !state.file.open()) return;
    if (state.any && level == state.lastLevel && text == state.last) {
        ++state.repeats;
        state.repeatTime = std::chrono::system_clock::now();
        state.repeatEchoed = state.repeatEchoed || echo;
        return;
    }
    state.EndRepeats();
    state.any = true;
    state.lastLevel = level;
    state.last = text;
    state.repeatEchoed = false;
    std::string line(Prefix(level));
    line += text;
    if (echo) std::cerr << line << '\n';
    state.file.WriteLine(TimeStamp(), line);
}

void Log::SetFile(const std::filesystem::path& file, std::string_view startLine) {
    LogState& state = State();
    state.EndRepeats();
    state.any = false;
    state.file.Close();
    if (file.empty()) return;
    state.file.Open(file);
    if (!startLine.empty()) state.file.WriteLine(TimeStamp(), startLine);
}

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

LogCapture::LogCapture(bool quiet) : quiet_(quiet) { State().captures.push_back(this); }

LogCapture::~LogCapture() {
    auto& captures = State().captures;
    std::erase(captures, this);
}

std::vector<std::string> LogCapture::Lines() const {
    std::vector<std::string> lines;
    for (const auto& entry : entries_) lines.push_back(entry.text);
    return lines;
}

std::vector<std::string> LogCapture::Lines(LogLevel level) const {
    std::vector<std::string> lines;
    for (const auto& entry : entries_)
        if (entry.level == level) lines.push_back(entry.text);
    return lines;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& entry : entries_)
        if (entry.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
