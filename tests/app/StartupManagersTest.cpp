// The runner's start-up scene holds the application, sound and fade managers, and a run
// goes through the manager's real start step.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/scenes/StartupScenes.h"
#include "core/FadeManager.h"
#include "core/SystemManager.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using StartupManagers = testsupport::EngineTest;

TEST_F(StartupManagers, TheStartupSceneRegistersANewPlayerAndKeepsItsManagers) {
    int raised = 0;
    const auto token = SystemManager::InitHandler.Add([&] { ++raised; });
    app::RegisterStartupScenes();
    engine::SceneManager::LoadScene(app::kFirstScene);
    Step(2);
    SystemManager::InitHandler.Remove(token);

    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(SystemManager::IsRegistedUser());
    EXPECT_TRUE(std::filesystem::exists(SystemManager::GetSaveDataPath()));
    SoundManager* sound = SoundManager::Instance();
    FadeManager* fade = FadeManager::Instance();
    ASSERT_TRUE(sound && fade);

    engine::SceneManager::Register("startup-next", [] {});
    engine::SceneManager::LoadScene("startup-next");
    Step();
    EXPECT_EQ(SoundManager::Instance(), sound) << "the managers outlive the start-up scene";
    EXPECT_EQ(FadeManager::Instance(), fade);
    EXPECT_NE(SystemManager::Registered(), nullptr);
    engine::SceneManager::Unregister("startup-next");
}

}  // namespace
