#pragma once
// Shared by every fuzz target: a quiet, repeatable engine and a way to stop on a broken
// promise that the sanitizers cannot see (the fuzzer keeps the input that did it).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/WallClock.h"

namespace fuzz {

// No log lines (a rejected input logs, and stderr would drown the fuzzer's output), a fixed
// clock and a fixed random seed, so one input always takes the same path.
inline void QuietEngine() {
    engine::Log::SetEchoToStderr(false);
    engine::Log::SetFile({});
    engine::WallClock::Set(engine::DateTime(2024, 6, 1, 12, 0, 0));
    engine::Random::Seed(1);
}

// A folder of this process for the files a target reads, in memory where the system has
// it; it goes when the process ends normally.
inline std::filesystem::path ScratchFolder(const std::string& name) {
    const std::filesystem::path shm = "/dev/shm";
    static const struct Folder {
        std::filesystem::path path;
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } folder{(std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
             ("salvora2-fuzz-" + name + "-" + std::to_string(::getpid()))};
    std::filesystem::create_directories(folder.path);
    return folder.path;
}

[[noreturn]] inline void Broken(const char* promise) {
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

inline void Require(bool held, const char* promise) {
    if (!held) Broken(promise);
}

}  // namespace fuzz
