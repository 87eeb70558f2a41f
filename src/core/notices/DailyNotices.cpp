#include "core/notices/DailyNotices.h"

#include <string>

#include "core/Utilities/PrefKey.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"

namespace notices {
namespace {

std::string Today() { return engine::WallClock::Now().ToShortDateString(); }

const char* KeyOf(Notice notice) {
    switch (notice) {
        case Notice::Information: return Utilities::PrefKey::Information;
        case Notice::Tips: return Utilities::PrefKey::Tips;
        case Notice::TextAD: return Utilities::PrefKey::TextAD;
    }
    return Utilities::PrefKey::Information;
}

}  // namespace

void SetOffForToday(Notice notice, bool isLock) {
    if (isLock) engine::PlayerPrefs::SetString(KeyOf(notice), Today());
    else engine::PlayerPrefs::DeleteKey(KeyOf(notice));
}

bool CanShowToday(Notice notice) {
    const std::string stored = engine::PlayerPrefs::GetString(KeyOf(notice), "");
    const std::string today = Today();
    engine::Log::Info(stored + " : " + today);
    return stored != today;
}

}  // namespace notices
