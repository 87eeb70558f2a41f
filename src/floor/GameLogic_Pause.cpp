// Pause, resume with the catch-up, and quit: the only places the floor writes the save.
#include <algorithm>
#include <cmath>

#include "core/TutorialManager.h"
#include "engine/WallClock.h"
#include "floor/GameLogic.h"

void GameLogic::OnApplicationPause(bool paused) {
    if (paused) Pause();
    else Resume();
}

void GameLogic::OnApplicationQuit() { SystemManager::SetSaveData(); }

void GameLogic::Pause() {
    pausingDateTime_ = engine::WallClock::Now();
    SystemManager::SetSaveData();
    if (TutorialManager::IsFinished()) extras_.HideAdHeader();
}

void GameLogic::Resume() {
    if (pausingDateTime_ != engine::DateTime::MinValue()) {
        const double elapsed = (engine::WallClock::Now() - pausingDateTime_).TotalSeconds();
        const float e = float(elapsed);
        // A clock set back (negative e) makes the customer stay longer; stored progress
        // relies on that, so there is no upper bound.
        TableData& table = SystemManager::SaveData().TableData;
        const float old = table.CustomerChangeTimeCount;
        const float floorValue = old >= 20.0f ? 20.0f : 5.0f;
        table.CustomerChangeTimeCount = std::max(old - e, floorValue);
        ProductsCall(e);
    }
    if (TutorialManager::IsFinished()) extras_.CheckLoginBonus(engine::BindWeak(this, [this] { extras_.ResumeCompletion(); }));
}

void GameLogic::ProductsCall(float seconds) {
    constexpr float interval = Utilities::GameSettings::ProductCallTime;
    TableData& table = SystemManager::SaveData().TableData;
    // What was left to the next order is taken as 9.5 minus the counter; saves rely on it.
    const float k = interval - table.ProductCallTimeCount;
    if (seconds < k) return;
    const float c = seconds - k;
    // A long pause owes more orders than the table holds (and more than an int counts):
    // count only what can be placed, as the launch catch-up does.
    const double owed = std::floor(double(c) / interval) + 1.0;
    const std::size_t n = std::size_t(std::min(owed, double(orders_.AreaCount())));
    for (std::size_t i = 0; i < n; ++i) {
        RandomSetProduct();
        if (orders_.FreeCount() == 0) break;
    }
    table.ProductCallTimeCount = std::fmod(c, interval);
}
