// The application manager on the engine: its wake (language, persistence, duplicates), its
// start step in order, the one-time start-up signal and the delayed callbacks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/TutorialManager.h"
#include "engine/PlayerPrefs.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "core/manager/ManagerFixture.h"
#include "support/ScriptedAds.h"

namespace {

using Language = SystemManager::SupportLanguages;
using managertest::ManagerTest;
using managertest::OnUpdate;
using testing::ElementsAre;

class ManagerLifecycle : public ManagerTest {
protected:
    // Scripted networks that list every call the manager makes.
    testsupport::ScriptedAds& InstallScriptedAds() {
        auto ads = std::make_unique<testsupport::ScriptedAds>();
        testsupport::ScriptedAds& ref = *ads;
        platform::SetAds(std::move(ads));
        return ref;
    }
};

TEST_F(ManagerLifecycle, WakeFixesTheLanguageFromTheDevice) {
    EXPECT_EQ(SystemManager::Language(), Language::Japanase) << "no manager yet";
    struct Case {
        const char* locale;
        Language expected;
    };
    const Case cases[] = {
        {"en_US.UTF-8", Language::English},
        {"en_GB", Language::English},
        {"zh_CN.UTF-8", Language::ChineseSimplified},
        {"zh_SG", Language::ChineseSimplified},
        {"zh_TW.UTF-8", Language::ChineseTraditional},
        {"zh_HK", Language::ChineseTraditional},
        {"ja_JP.UTF-8", Language::Japanase},
        {"ko_KR.UTF-8", Language::Japanase},
        {"de_DE.UTF-8", Language::Japanase},
        {"C", Language::Japanase},
    };
    for (const Case& c : cases) {
        engine::Device::SetLocaleOverride(c.locale);
        engine::GameObject* object = CreateManager()->gameObject();
        EXPECT_EQ(SystemManager::Language(), c.expected) << c.locale;
        engine::Destroy(object);
        Step();
    }
}

TEST_F(ManagerLifecycle, TheLanguageIsFixedOnceAndADuplicateOnlyRepeatsIt) {
    engine::Device::SetLocaleOverride("en_US");
    SystemManager* manager = CreateManager();
    Step();
    engine::Device::SetLocaleOverride("zh_TW");
    EXPECT_EQ(SystemManager::Language(), Language::English) << "a later device change is not followed";

    // A second copy of the start-up scene's manager: it leaves, and sets the language the
    // device gives now on the registered manager as it goes.
    engine::WeakRef<engine::GameObject> duplicate = CreateManager("SystemManager (copy)")->gameObject();
    Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(SystemManager::Registered(), manager);
    EXPECT_EQ(SystemManager::Language(), Language::ChineseTraditional);
}

TEST_F(ManagerLifecycle, TheManagerAndItsRoutinesSurviveSceneLoads) {
    engine::SceneManager::Register("manager-next", [] { engine::GameObject::Create("next-object"); });
    SystemManager* manager = CreateManager();
    Step();
    int ran = 0;
    SystemManager::CallWaitForSeconds(SystemManager::PersistentHost(), 0.25f, [&] { ++ran; });
    SystemManager::CallWaitForOneFrame(SystemManager::PersistentHost(), [&] { ++ran; });
    engine::SceneManager::LoadScene("manager-next");
    Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "manager-next");
    EXPECT_EQ(SystemManager::Registered(), manager);
    runtime.StepUntil([&] { return ran == 2; }, 30);
    EXPECT_EQ(ran, 2);
    engine::SceneManager::Unregister("manager-next");
}

TEST_F(ManagerLifecycle, StartStepRunsInOrderAndRaisesTheSignalOnce) {
    testsupport::ScriptedAds& ads = InstallScriptedAds();
    int raised = 0;
    OnInit([&] {
        ++raised;
        // The save and the ads are there before anyone hears the signal.
        ads.calls.push_back(SystemManager::IsRegistedUser() ? "init with save" : "init without save");
    });
    CreateManager();
    EXPECT_TRUE(ads.calls.empty()) << "nothing before the start step";
    Step();
    EXPECT_THAT(ads.calls, ElementsAre("movie reward target", "movie interstitial target", "primary key ",
                                       "primary init", "primary banner", "init with save", "tertiary auto cache on"));

    // A primary banner that fails gives way to the secondary one; only its first answer counts.
    ads.calls.clear();
    ads.Emit("LOADBANNERFAILED");
    ads.Emit("LOADEDBANNER");
    Step(2);
    EXPECT_THAT(ads.calls, ElementsAre("primary hide banner", "secondary banner 0"));

    Step(30);
    EXPECT_EQ(raised, 1);
}

TEST_F(ManagerLifecycle, StartStepRegistersANewPlayerOnlyWithoutAUsableSave) {
    // First launch: no save, so a new player with every key deleted and the file written.
    engine::PlayerPrefs::SetString("PrefKey.Tips", "2026/01/01");
    engine::GameObject* object = CreateManager()->gameObject();
    Step();
    ASSERT_TRUE(SystemManager::IsRegistedUser());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PrefKey.Tips"));
    EXPECT_EQ(TutorialManager::GetScene(), TutorialManager::Scene::FirstIntro);
    EXPECT_TRUE(std::filesystem::exists(SystemManager::GetSaveDataPath()));
    SystemManager::SaveData().Money = 4321;
    ASSERT_TRUE(SystemManager::SetSaveData());
    engine::Destroy(object);
    Step();

    // Next launch: the save is loaded and nothing is reset.
    engine::PlayerPrefs::SetString("PrefKey.Tips", "2026/01/02");
    CreateManager();
    Step();
    EXPECT_EQ(SystemManager::SaveData().Money, 4321);
    EXPECT_EQ(engine::PlayerPrefs::GetString("PrefKey.Tips"), "2026/01/02");
}

TEST_F(ManagerLifecycle, LateSubscribersAreNeverCalledAndSelfRemovingOnesLeave) {
    const std::size_t before = SystemManager::InitHandler.Count();
    std::vector<std::string> calls;
    // Like the start-up scene's loaders: subscribed in their wake, removed when called.
    SystemManager::InitializeEvent::Token first = 0, second = 0;
    first = SystemManager::InitHandler.Add([&] {
        calls.push_back("first");
        SystemManager::InitHandler.Remove(first);
        SystemManager::InitHandler.Remove(second);  // removing the next one does not skip it this time
    });
    second = SystemManager::InitHandler.Add([&] {
        calls.push_back("second");
        SystemManager::InitHandler.Remove(second);
    });
    CreateManager();
    Step();
    EXPECT_THAT(calls, ElementsAre("first", "second"));
    EXPECT_EQ(SystemManager::InitHandler.Count(), before);

    OnInit([&] { calls.push_back("late"); });
    Step(10);
    EXPECT_THAT(calls, ElementsAre("first", "second"));
}

engine::Routine CallFromRoutine(std::int64_t* calledIn, std::int64_t* ranIn) {
    co_await engine::WaitForNextFrame{};
    *calledIn = engine::Time::frameCount();
    SystemManager::CallWaitForOneFrame(SystemManager::PersistentHost(), [ranIn] { *ranIn = engine::Time::frameCount(); });
}

TEST_F(ManagerLifecycle, AOneFrameWaitNeverRunsInTheFrameItWasAskedIn) {
    CreateManager();
    Step();
    // Asked from an update, and from a routine (the phase the wait itself runs in).
    std::int64_t askedInUpdate = 0, ranFromUpdate = 0, askedInRoutine = 0, ranFromRoutine = 0;
    bool asked = false;
    auto* host = engine::GameObject::Create("host");
    host->AddComponent<OnUpdate>([&] {
        if (asked) return;
        asked = true;
        askedInUpdate = engine::Time::frameCount();
        SystemManager::CallWaitForOneFrame(SystemManager::PersistentHost(), [&] { ranFromUpdate = engine::Time::frameCount(); });
    });
    host->AddComponent<OnUpdate>(nullptr)->StartCoroutine(CallFromRoutine(&askedInRoutine, &ranFromRoutine));
    Step(3);
    ASSERT_GT(askedInUpdate, 0);
    ASSERT_GT(askedInRoutine, 0);
    EXPECT_EQ(ranFromUpdate, askedInUpdate + 1);
    EXPECT_EQ(ranFromRoutine, askedInRoutine + 1);
}

TEST_F(ManagerLifecycle, SecondsWaitForScaledTime) {
    CreateManager();
    Step();
    engine::Time::SetTimeScale(0.5f);
    const float start = engine::Time::time();
    float ranAt = -1;
    SystemManager::CallWaitForSeconds(SystemManager::PersistentHost(), 0.5f, [&] { ranAt = engine::Time::time(); });
    runtime.StepUntil([&] { return ranAt >= 0; }, 200);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_GE(ranAt - start, 0.5f - 1e-4f);
    EXPECT_LT(ranAt - start, 0.5f + 0.5f / 60.0f + 1e-4f);
}

TEST_F(ManagerLifecycle, DelayedCallsWithoutAManagerAreDroppedWithALine) {
    engine::LogCapture log;
    bool ran = false;
    SystemManager::CallWaitForOneFrame(SystemManager::PersistentHost(), [&] { ran = true; });
    SystemManager::CallWaitForSeconds(SystemManager::PersistentHost(), 0.0f, [&] { ran = true; });
    Step(3);
    EXPECT_FALSE(ran);
    EXPECT_EQ(log.Lines(engine::LogLevel::Warning).size(), 2u);
}

TEST_F(ManagerLifecycle, ADelayedCallDiesWithItsCallerAndALivingCallerGetsItOnTime) {
    CreateManager();
    Step();
    auto* living = engine::GameObject::Create("living")->AddComponent<OnUpdate>(nullptr);
    auto* hidden = engine::GameObject::Create("hidden")->AddComponent<OnUpdate>(nullptr);
    auto* leaving = engine::GameObject::Create("leaving")->AddComponent<OnUpdate>(nullptr);
    auto* leavingThen = engine::GameObject::Create("leaving when due")->AddComponent<OnUpdate>(nullptr);
    const std::int64_t asked = engine::Time::frameCount();
    std::int64_t livingRan = 0, hiddenRan = 0, nextFrameRan = 0;
    bool leavingRan = false, leavingThenRan = false;
    SystemManager::CallWaitForSeconds(living, 0.5f, [&] { livingRan = engine::Time::frameCount(); });
    SystemManager::CallWaitForOneFrame(living, [&] { nextFrameRan = engine::Time::frameCount(); });
    SystemManager::CallWaitForSeconds(hidden, 0.5f, [&] { hiddenRan = engine::Time::frameCount(); });
    SystemManager::CallWaitForSeconds(leaving, 0.5f, [&] { leavingRan = true; });
    SystemManager::CallWaitForSeconds(leavingThen, 0.5f, [&] { leavingThenRan = true; });
    hidden->gameObject()->SetActive(false);  // hidden is not gone: the call still comes
    engine::Destroy(leaving->gameObject());
    Step(29);
    EXPECT_EQ(livingRan, 0) << "not before its time";
    engine::Destroy(leavingThen->gameObject());  // pending in the frame the call falls due
    Step();
    EXPECT_EQ(nextFrameRan, asked + 1);
    EXPECT_EQ(livingRan, asked + 30) << "0.5 s at 60 frames a second";
    EXPECT_EQ(hiddenRan, asked + 30);
    Step(60);
    EXPECT_FALSE(leavingRan) << "its caller was destroyed";
    EXPECT_FALSE(leavingThenRan) << "its caller was on its way out";
}

}  // namespace
