#pragma once
// The daily login bonus: the day in the weekly reward cycle, the run of consecutive days,
// and when the bonus was last checked (also where the launch-time catch-up measures from).
#include <cstdint>
#include <tuple>

#include "core/Json/JsonMembers.h"
#include "engine/DateTime.h"

struct LoginData {
    std::int32_t CurrentLoginDay = 1;  // 1-7
    std::int32_t SerialLoginDay = 1;
    engine::DateTime LastLoginDateTime;  // the minimum date: never checked

    // Stamps now and compares calendar dates: the next day advances both counters (day 7
    // wraps to 1), a longer gap restarts both at 1; either answers true (a bonus is due).
    // The same day, or a date before the stamp (clock set back), answers false.
    bool CheckLoginBonus();

    static constexpr auto JsonMembers() {
        return std::tuple{Json::Member("CurrentLoginDay", &LoginData::CurrentLoginDay),
                          Json::Member("SerialLoginDay", &LoginData::SerialLoginDay),
                          Json::Member("LastLoginDateTime", &LoginData::LastLoginDateTime)};
    }
};
