#pragma once
// The once-a-day switches of the start-up notices, a service of their own: the preference
// key holds the local date (short date text) on which the player switched the notice off,
// so it lapses with the date. SystemManager's notice calls forward here.
namespace notices {

enum class Notice { Information, Tips, TextAD };

// true switches the notice off for today; false switches it on again (the key is deleted).
void SetOffForToday(Notice notice, bool isLock);
// False only while the stored text equals today's short date text.
bool CanShowToday(Notice notice);

}  // namespace notices
