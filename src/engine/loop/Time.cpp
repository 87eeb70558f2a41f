#include "engine/loop/Time.h"

#include "engine/internal/World.h"

namespace engine::Time {
namespace {

const detail::Clock& Clock() {
    static const detail::Clock idle;
    const detail::World* world = detail::CurrentWorld();
    return world ? world->clock : idle;
}

}  // namespace

float deltaTime() { return Clock().delta; }
float unscaledDeltaTime() { return Clock().unscaledDelta; }
float time() { return float(Clock().time); }
double timeAsDouble() { return Clock().time; }
float unscaledTime() { return float(Clock().unscaledTime); }
double unscaledTimeAsDouble() { return Clock().unscaledTime; }
float realtimeSinceStartup() { return float(Clock().realtime); }
double realtimeSinceStartupAsDouble() { return Clock().realtime; }
float timeScale() { return Clock().timeScale; }
std::int64_t frameCount() { return Clock().frame; }
float maximumDeltaTime() { return Clock().maximumDelta; }
float fixedDeltaTime() { return Clock().fixedDelta; }
float fixedTime() { return float(Clock().fixedTime); }

void SetTimeScale(float scale) {
    if (detail::World* world = detail::CurrentWorld()) world->clock.timeScale = scale > 0.0f ? scale : 0.0f;
}

void SetFixedDeltaTime(float seconds) {
    if (detail::World* world = detail::CurrentWorld())
        if (seconds > 0.0f) world->clock.fixedDelta = seconds;
}

}  // namespace engine::Time
