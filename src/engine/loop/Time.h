#pragma once
// The frame clock. Each frame takes one raw step: the fixed step of a headless run, or
// the measured time since the previous frame in a window. The step is clamped to
// maximumDeltaTime (1/3 s) so a stall never becomes one huge step; scaled time is the
// clamped step times timeScale. With a fixed step the clock is fully simulated
// (realtimeSinceStartup included), so a test replays exactly.
//
// Read by game code during a frame; outside a runtime every value is 0 (timeScale 1).
#include <cstdint>

namespace engine::Time {

// Scaled seconds of this frame.
float deltaTime();
// Unscaled (but clamped) seconds of this frame.
float unscaledDeltaTime();
// Scaled seconds since the runtime started, at the start of this frame.
float time();
double timeAsDouble();
float unscaledTime();
double unscaledTimeAsDouble();
// Real seconds since the runtime started (simulated under a fixed step).
float realtimeSinceStartup();
double realtimeSinceStartupAsDouble();

float timeScale();
// Negative values are taken as 0.
void SetTimeScale(float scale);

// 1 during the first frame; 0 before it.
std::int64_t frameCount();

float maximumDeltaTime();
// Scaled seconds per fixed-rate step (default 0.02).
float fixedDeltaTime();
void SetFixedDeltaTime(float seconds);
// Scaled time of the current (or last) fixed step.
float fixedTime();

}  // namespace engine::Time
