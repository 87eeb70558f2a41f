#include "engine/WallClock.h"

#include <chrono>
#include <ctime>
#include <optional>

namespace engine::WallClock {
namespace {

std::optional<DateTime>& Fixed() {
    static std::optional<DateTime> fixed;
    return fixed;
}

DateTime SystemNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec, int(ms));
}

}  // namespace

DateTime Now() { return Fixed() ? *Fixed() : SystemNow(); }
DateTime Today() { return Now().Date(); }
void Set(DateTime now) { Fixed() = now; }
void Advance(TimeSpan span) { Fixed() = Now().Add(span); }
void UseSystemClock() { Fixed().reset(); }
bool IsFixed() { return Fixed().has_value(); }

}  // namespace engine::WallClock
