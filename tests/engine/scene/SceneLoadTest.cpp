// Loading scenes: what survives, when loads take effect, and the asynchronous form.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/loop/FrameHooks.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/Journal.h"

using testsupport::Journal;
using testsupport::Recorder;
using testing::ElementsAre;
using testsupport::EngineTest;

namespace {

class SceneLoads : public EngineTest {
protected:
    Journal& j = journal;
    int builds = 0;

    void SetUp() override {
        engine::SceneManager::Register("first", [this] {
            ++builds;
            engine::GameObject::Create("first-object")->AddComponent<Recorder>(j, "first");
        });
        engine::SceneManager::Register("second", [this] {
            ++builds;
            engine::GameObject::Create("second-object")->AddComponent<Recorder>(j, "second");
        });
    }
    static engine::GameObject* Named(const char* name) { return engine::GameObject::Find(name); }
};

}  // namespace

TEST_F(SceneLoads, PersistentObjectsSurviveAndTheRestIsDestroyed) {
    engine::SceneManager::LoadScene("first");
    Step();
    auto* keeper = engine::GameObject::Create("keeper");
    auto* keeperChild = engine::GameObject::Create("keeper-child", keeper);
    keeperChild->AddComponent<Recorder>(j, "keeper");
    engine::DontDestroyOnLoad(keeperChild);  // marks its root
    engine::WeakRef<engine::GameObject> first = Named("first-object");

    engine::SceneManager::LoadScene("second");
    EXPECT_TRUE(first) << "a direct load waits for the end of the frame";
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(j.Count("first.OnDestroy"), 1);
    EXPECT_TRUE(keeper->IsAlive());
    EXPECT_EQ(keeperChild->parent(), keeper);
    EXPECT_EQ(j.Count("keeper.OnDestroy"), 0);
    EXPECT_NE(Named("second-object"), nullptr);
    EXPECT_THAT(engine::SceneManager::GetPersistentRootGameObjects(), ElementsAre(keeper));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "second");
}

TEST_F(SceneLoads, ReloadingTheActiveSceneBuildsItAgain) {
    engine::SceneManager::LoadScene("first");
    Step();
    engine::WeakRef<engine::GameObject> before = Named("first-object");
    engine::SceneManager::LoadScene("first");
    Step(2);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(before);
    ASSERT_NE(Named("first-object"), nullptr);
    EXPECT_THAT(j.lines, ElementsAre("first.Awake", "first.OnEnable", "first.Start", "first.Update@2",
                                     "first.OnDisable", "first.OnDestroy", "first.Awake", "first.OnEnable",
                                     "first.Start", "first.Update@3"));
}

TEST_F(SceneLoads, AsynchronousLoadReportsProgressThenDone) {
    engine::SceneManager::LoadScene("first");
    Step();
    // Asked for during a frame, as game code does.
    std::shared_ptr<engine::AsyncOperation> op;
    const auto ask = engine::FrameHooks::Add(engine::FramePhase::AfterInput, [&] {
        if (!op) op = engine::SceneManager::LoadSceneAsync("second");
    });
    std::vector<float> progress;
    std::vector<bool> done;
    for (int i = 0; i < 3; ++i) {
        Step();
        progress.push_back(op->progress());
        done.push_back(op->isDone());
    }
    engine::FrameHooks::Remove(ask);
    EXPECT_THAT(progress, ElementsAre(0.5f, 0.9f, 1.0f));
    EXPECT_THAT(done, ElementsAre(false, false, true)) << "done at the end of the second frame after the request";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "second");
}

TEST_F(SceneLoads, RoutineOnAPersistentHostWaitsForTheLoad) {
    auto* host = engine::GameObject::Create("loader");
    engine::DontDestroyOnLoad(host);
    auto* recorder = host->AddComponent<Recorder>(j, "loader");
    Step();
    std::int64_t resumedAt = 0;
    recorder->StartCoroutine(engine::MakeRoutine([&]() -> engine::Routine {
        co_await engine::SceneManager::LoadSceneAsync("second");
        resumedAt = engine::Time::frameCount();
        EXPECT_NE(Named("second-object"), nullptr);
    }));
    Step(4);
    EXPECT_EQ(resumedAt, 4) << "asked in frame 1, done at the end of frame 3, seen by the routine step of frame 4";
}

TEST_F(SceneLoads, LoadsTakeEffectInRequestOrder) {
    auto op = engine::SceneManager::LoadSceneAsync("first");
    engine::SceneManager::LoadScene("second");  // may not overtake the earlier load
    Step(3);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "second");
    EXPECT_EQ(builds, 2);
}

TEST_F(SceneLoads, UnknownSceneIsLoggedAndIgnored) {
    engine::SceneManager::LoadScene("first");
    Step();
    engine::LogCapture log;
    engine::SceneManager::LoadScene("nowhere");
    auto op = engine::SceneManager::LoadSceneAsync("nowhere");
    EXPECT_TRUE(op->isDone()) << "nobody waits forever on a load that cannot happen";
    Step();
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 2u);
    EXPECT_TRUE(log.Contains("\"nowhere\" is not registered"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "first");
    EXPECT_NE(Named("first-object"), nullptr);
}

TEST(Runtime, EndingItDestroysEveryObjectPersistentOnesIncluded) {
    testsupport::TempDataFolder folder;
    Journal j;
    {
        testsupport::TestRuntime runtime;
        auto* keeper = engine::GameObject::Create("keeper");
        keeper->AddComponent<Recorder>(j, "keeper");
        engine::DontDestroyOnLoad(keeper);
        engine::GameObject::Create("plain")->AddComponent<Recorder>(j, "plain");
        runtime.Step();
    }
    EXPECT_EQ(j.Count("keeper.OnDestroy"), 1);
    EXPECT_EQ(j.Count("plain.OnDestroy"), 1);
    testsupport::TestRuntime next;
    EXPECT_TRUE(engine::SceneManager::GetAllRootGameObjects().empty());
}
