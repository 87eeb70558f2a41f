#include "core/save/LoginData.h"

#include <limits>

#include "engine/WallClock.h"

bool LoginData::CheckLoginBonus() {
    const engine::DateTime now = engine::WallClock::Now();
    const engine::DateTime lastDate = LastLoginDateTime.Date();
    LastLoginDateTime = now;
    const int days = (now.Date() - lastDate).Days();
    if (days == 1) {
        if (SerialLoginDay < std::numeric_limits<std::int32_t>::max()) ++SerialLoginDay;
        CurrentLoginDay = CurrentLoginDay >= 7 ? 1 : CurrentLoginDay + 1;
        return true;
    }
    if (days > 1) {
        CurrentLoginDay = 1;
        SerialLoginDay = 1;
        return true;
    }
    return false;
}
