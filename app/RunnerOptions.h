#pragma once
// The command line of salvora2.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/DateTime.h"

namespace app {

struct RunnerOptions {
    bool headless = false;
    std::optional<int> frames;                      // run this many frames, then quit
    std::optional<double> step;                     // seconds per frame (headless default 1/60)
    std::optional<std::filesystem::path> screenshot;
    std::optional<int> screenshotFrame;             // default: the last frame
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::string> lang;
    std::optional<std::filesystem::path> play;      // a script of steps to play
    std::optional<engine::DateTime> clock;          // where the local clock starts
    bool help = false;
    bool version = false;
};

struct ParseResult {
    RunnerOptions options;
    std::string error;  // empty when the arguments are fine
    bool ok() const { return error.empty(); }
};

// args: the arguments after the program name. "--name value" and "--name=value" both work.
ParseResult ParseArguments(std::span<const std::string> args);
std::string Usage(std::string_view program = "salvora2");
// What a bad command line prints: the one problem and where the usage is.
std::string UsageError(const std::string& error);
// "salvora2 1.1.0".
std::string VersionLine();

// Exit codes of the runner.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadArguments = 2;

}  // namespace app
