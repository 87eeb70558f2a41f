// The once-a-day switches of the start-up notices: the key holds the local date (short
// date text) on which the player switched the notice off, so it lapses with the date.
#include "core/SystemManager.h"
#include "core/Utilities/PrefKey.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"

namespace {

std::string Today() { return engine::WallClock::Now().ToShortDateString(); }

void SetOffForToday(const char* key, bool isLock) {
    if (isLock) engine::PlayerPrefs::SetString(key, Today());
    else engine::PlayerPrefs::DeleteKey(key);
}

bool CanShowToday(const char* key) {
    const std::string stored = engine::PlayerPrefs::GetString(key, "");
    const std::string today = Today();
    engine::Log::Info(stored + " : " + today);
    return stored != today;
}

}  // namespace

void SystemManager::SetInformation(bool isLock) { SetOffForToday(Utilities::PrefKey::Information, isLock); }
void SystemManager::SetTipsCheck(bool isLock) { SetOffForToday(Utilities::PrefKey::Tips, isLock); }
void SystemManager::SetTextADCheck(bool isLock) { SetOffForToday(Utilities::PrefKey::TextAD, isLock); }

bool SystemManager::CanShowInformation() { return CanShowToday(Utilities::PrefKey::Information); }
bool SystemManager::CanShowTips() { return CanShowToday(Utilities::PrefKey::Tips); }
bool SystemManager::CanShowTextAD() { return CanShowToday(Utilities::PrefKey::TextAD); }
