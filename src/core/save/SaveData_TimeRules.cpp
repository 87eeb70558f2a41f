// The cooldown and once-a-day rules. Cooldowns compare elapsed hours (greater or equal) with
// thresholds that shrink with the shop grade; the share bonus and the movie interstitial
// compare only the day of the month.
#include <limits>

#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "core/save/SaveData.h"
#include "engine/WallClock.h"

namespace {

struct Thresholds {
    double shop3, shop4, other;
};

constexpr Thresholds kMovieHours{4, 2, 8};
constexpr Thresholds kCustomerEventHours{8, 6, 12};

double HoursFor(const Thresholds& thresholds, std::int32_t shopId) {
    return shopId == 3 ? thresholds.shop3 : shopId == 4 ? thresholds.shop4 : thresholds.other;
}

bool CooledDown(engine::DateTime stamp, const Thresholds& thresholds, std::int32_t shopId) {
    if (!TutorialManager::IsFinished()) return false;
    return (engine::WallClock::Now() - stamp).TotalHours() >= HoursFor(thresholds, shopId);
}

}  // namespace

bool SaveData::IsShareBonus() const {
    if (LastShareTime == engine::DateTime::MinValue()) return true;
    return LastShareTime.Day() != engine::WallClock::Now().Day();
}

void SaveData::TakeShareBonus() {
    LastShareTime = engine::WallClock::Now();
    if (EventTicket < std::numeric_limits<std::int32_t>::max()) ++EventTicket;
}

bool SaveData::CanMovieEvent() const { return CooledDown(LastMovieEventTime, kMovieHours, ShopID); }

void SaveData::PlayMovieEvent() { LastMovieEventTime = engine::WallClock::Now(); }

bool SaveData::CanMovieVibration() const { return CooledDown(LastMovieVibeTime, kMovieHours, ShopID); }

void SaveData::PlayMovieVibration() { LastMovieVibeTime = engine::WallClock::Now(); }

bool SaveData::CanMovieInterstital() {
    if (!TutorialManager::IsFinished()) return false;  // the counter is not read
    if (!SystemManager::CanInterstitalAdStart()) return false;
    if (LastMovieIntersTime == engine::DateTime::MinValue()) return true;
    if (LastMovieIntersTime.Day() == engine::WallClock::Now().Day()) return false;
    LastMovieIntersTime = engine::DateTime::MinValue();
    return true;
}

void SaveData::DontDisplayTodayMovieInterstital() { LastMovieIntersTime = engine::WallClock::Now(); }

bool SaveData::CanCustomerSpecialEvent() const {
    return CooledDown(LastCustomerEventTime, kCustomerEventHours, ShopID);
}

void SaveData::PlayCustomerSpecialEvent() { LastCustomerEventTime = engine::WallClock::Now(); }
