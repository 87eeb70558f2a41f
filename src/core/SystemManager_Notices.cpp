// The notice switches the game calls, over core/notices/DailyNotices.h.
#include "core/SystemManager.h"
#include "core/notices/DailyNotices.h"

using notices::Notice;

void SystemManager::SetInformation(bool isLock) { notices::SetOffForToday(Notice::Information, isLock); }
void SystemManager::SetTipsCheck(bool isLock) { notices::SetOffForToday(Notice::Tips, isLock); }
void SystemManager::SetTextADCheck(bool isLock) { notices::SetOffForToday(Notice::TextAD, isLock); }

bool SystemManager::CanShowInformation() { return notices::CanShowToday(Notice::Information); }
bool SystemManager::CanShowTips() { return notices::CanShowToday(Notice::Tips); }
bool SystemManager::CanShowTextAD() { return notices::CanShowToday(Notice::TextAD); }
