#include "engine/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace engine {
namespace {

struct LogState {
    std::ofstream file;
    bool echo = true;
    std::vector<LogCapture*> captures;
};

LogState& State() {
    static LogState state;
    return state;
}

std::string_view Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    bool quiet = false;
    for (LogCapture* capture : state.captures) {
        capture->Record({level, std::string(text)});
        quiet = quiet || capture->quiet();
    }
    if (state.echo && !quiet) {
        std::cerr << Prefix(level) << text << '\n';
    }
    if (state.file.is_open()) {
        state.file << Prefix(level) << text << '\n';
        state.file.flush();
    }
}

void Log::SetFile(const std::filesystem::path& file) {
    LogState& state = State();
    if (state.file.is_open()) state.file.close();
    if (file.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    state.file.open(file, std::ios::app);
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
