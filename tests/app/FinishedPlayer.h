#pragma once
// A player past the tutorial, written into the test's data folder (TempDataFolder) the way
// the game leaves it, before the real game is started on that folder: a registered save
// with what the test fills in, and today's login and movie notices already seen.
#include <functional>

#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"
#include "support/EngineFixture.h"

namespace apptest {

struct FinishedPlayer {
    engine::DateTime now;
    std::function<void(SaveData&)> fill;
    // The start-up's information page and tip ticked off for today.
    bool noticesOffToday = true;
};

inline void SeedFinishedPlayer(const FinishedPlayer& player) {
    engine::WallClock::Set(player.now);
    {
        testsupport::TestRuntime runtime;
        engine::GameObject::Create("SystemManager")->AddComponent<SystemManager>();
        runtime.Step();  // a new player registered
        SaveData& save = SystemManager::SaveData();
        save.LoginData.LastLoginDateTime = engine::WallClock::Now();
        save.LastMovieIntersTime = engine::WallClock::Now();
        save.LastCustomerEventTime = engine::WallClock::Now();
        if (player.fill) player.fill(save);
        TutorialManager::SetScene(TutorialManager::Scene::Completed);
        SystemManager::SetInformation(player.noticesOffToday);
        SystemManager::SetTipsCheck(player.noticesOffToday);
        ASSERT_TRUE(SystemManager::SetSaveData());
        engine::PlayerPrefs::Flush();
    }
    engine::WallClock::UseSystemClock();
}

}  // namespace apptest
