#pragma once
// Shared by every fuzz target: a quiet, repeatable engine and a way to stop on a broken
// promise that the sanitizers cannot see (the fuzzer keeps the input that did it).
#include <cstdio>
#include <cstdlib>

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

[[noreturn]] inline void Broken(const char* promise) {
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

inline void Require(bool held, const char* promise) {
    if (!held) Broken(promise);
}

}  // namespace fuzz
