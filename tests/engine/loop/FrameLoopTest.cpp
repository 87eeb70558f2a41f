// The frame loop around the game code: clocks, queued results, pause and quit, the
// preference flush, hooks and the back key.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/AtomicFile.h"
#include "engine/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/FrameHooks.h"
#include "engine/loop/MainThreadQueue.h"
#include "engine/loop/Time.h"
#include "support/EngineFixture.h"
#include "support/Journal.h"

using testsupport::Journal;
using testsupport::Recorder;
using testing::ElementsAre;
using testsupport::EngineTest;

TEST_F(EngineTest, FrameClockScalesClampsAndCounts) {
    Step();
    EXPECT_EQ(engine::Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 1.0f / 60.0f);

    engine::Time::SetTimeScale(2.0f);
    Step();
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 2.0f / 60.0f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(engine::Time::time(), 3.0f / 60.0f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledTime(), 2.0f / 60.0f);

    runtime->StepSeconds(5.0);  // a stall
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 2.0f / 3.0f);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 5.0 + 2.0 / 60.0, 1e-5) << "real time does pass";

    engine::Time::SetTimeScale(-1.0f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(engine::Time::frameCount(), 3);
}

TEST_F(EngineTest, QueuedCallsRunAtTheStartOfTheNextFrameInOrder) {
    Journal& j = journal;
    auto* target = engine::GameObject::Create("target");
    target->AddComponent<Recorder>(j, "r");
    const engine::WeakRef<engine::Object> weakTarget = target;
    Step();
    j.Clear();

    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) engine::MainThreadQueue::Post([&j, i] { j.Add("call " + std::to_string(i)); });
    });
    worker.join();
    engine::MainThreadQueue::Post([&] {
        engine::MainThreadQueue::Post([&] { j.Add("posted while running"); });
    });
    engine::Destroy(target);
    EXPECT_TRUE(j.lines.empty()) << "never inside the posting call";
    Step();  // the target goes at the end of this frame
    engine::MainThreadQueue::Post(weakTarget, [&] { j.Add("to a gone target"); });
    Step();

    EXPECT_THAT(j.lines, ElementsAre("call 0", "call 1", "call 2", "r.Update@2", "r.OnDisable", "r.OnDestroy",
                                     "posted while running"));
    EXPECT_EQ(engine::MainThreadQueue::Pending(), 0u);
}

TEST_F(EngineTest, FocusAndMinimiseSendOnePauseEachWay) {
    Journal& j = journal;
    engine::GameObject::Create("a")->AddComponent<Recorder>(j, "a");
    auto* inactive = engine::GameObject::Create("inactive");
    inactive->AddComponent<Recorder>(j, "inactive");
    inactive->SetActive(false);
    Step();
    j.Clear();

    runtime->InjectFocus(false);
    runtime->InjectMinimized(true);  // still paused: no second notification
    Step();
    EXPECT_TRUE(engine::Application::isPaused());
    runtime->InjectMinimized(false);
    Step();
    EXPECT_TRUE(engine::Application::isPaused()) << "focus is still away";
    runtime->InjectFocus(true);
    Step();
    EXPECT_THAT(j.With("a.Pause"), ElementsAre("a.Pause(true)", "a.Pause(false)"));
    EXPECT_TRUE(j.With("inactive.").empty());
}

TEST(Quit, NotifiesEveryComponentFlushesPreferencesAndStops) {
    struct Case {
        const char* name;
        std::function<void(testsupport::TestRuntime&)> ask;
    };
    const Case cases[] = {
        {"Application::Quit", [](testsupport::TestRuntime&) { engine::Application::Quit(); }},
        {"window close", [](testsupport::TestRuntime& rt) { rt->InjectCloseRequest(); }},
    };
    for (const Case& c : cases) {
        testsupport::TempDataFolder folder;
        Journal j;  // outlives the runtime, which writes to it as it ends
        testsupport::TestRuntime rt;
        auto* keeper = engine::GameObject::Create("keeper");
        keeper->AddComponent<Recorder>(j, "keeper");
        engine::DontDestroyOnLoad(keeper);
        engine::GameObject::Create("plain")->AddComponent<Recorder>(j, "plain");
        rt.Step();
        c.ask(rt);
        engine::PlayerPrefs::SetInt("quit", 1);
        rt.Step();
        EXPECT_TRUE(rt->hasQuit()) << c.name;
        EXPECT_EQ(j.Count("keeper.Quit"), 1) << c.name;
        EXPECT_EQ(j.Count("plain.Quit"), 1) << c.name;
        const std::size_t lines = j.lines.size();
        EXPECT_EQ(rt->RunFrames(5), 0) << c.name << ": no frames after the quit";
        EXPECT_EQ(j.lines.size(), lines);
        const auto saved = engine::ReadWholeFile(engine::PlayerPrefs::File());
        ASSERT_TRUE(saved) << c.name;
        EXPECT_NE(saved->find("quit\t1"), std::string::npos) << c.name;
    }
}

TEST_F(EngineTest, PreferencesReachTheFileAtTheEndOfEveryFrame) {
    struct Writer : engine::Component {
        void Update() override { engine::PlayerPrefs::SetInt("frame", int(engine::Time::frameCount())); }
    };
    engine::GameObject::Create("writer")->AddComponent<Writer>();
    Step(3);
    // Another process reading the file now (as a restart would) sees the last frame's value.
    const auto saved = engine::ReadWholeFile(engine::PlayerPrefs::File());
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find("frame\t3"), std::string::npos) << *saved;
}

TEST(FrameHooks, RunInTheirPhaseAndDropWithTheirOwner) {
    testsupport::TempDataFolder folder;
    Journal j;
    auto options = testsupport::TestRuntime::DefaultOptions();
    options.drawEveryFrame = true;   // the overlay runs in drawn frames only
    testsupport::TestRuntime runtime(options);
    const auto Step = [&](int frames = 1) { runtime.Step(frames); };
    struct Late : engine::Component {
        Journal* journal;
        void LateUpdate() override { journal->Add("LateUpdate"); }
    };
    auto* owner = engine::GameObject::Create("owner");
    owner->AddComponent<Late>()->journal = &j;
    const auto animate = engine::FrameHooks::Add(engine::FramePhase::Animate, [&] { j.Add("Animate"); });
    engine::FrameHooks::Add(engine::FramePhase::EndOfFrame, [&] { j.Add("EndOfFrame"); }, owner);
    engine::FrameHooks::SetNamed("test.overlay", engine::FramePhase::Overlay, [&] { j.Add("Overlay"); });
    engine::FrameHooks::SetNamed("test.overlay", engine::FramePhase::Overlay, [&] { j.Add("Overlay (replaced)"); });
    Step();
    engine::Destroy(owner);
    Step(2);
    engine::FrameHooks::Remove(animate);
    engine::FrameHooks::RemoveNamed("test.overlay");
    Step();
    EXPECT_THAT(j.lines, ElementsAre("LateUpdate", "Animate", "Overlay (replaced)", "EndOfFrame",    // frame 1
                                     "LateUpdate", "Animate", "Overlay (replaced)", "EndOfFrame",    // destroy frame
                                     "Animate", "Overlay (replaced)"));                              // owner gone
}

TEST_F(EngineTest, BackKeyHoldsForTheFrameItWasReleasedIn) {
    struct Watcher : engine::Component {
        std::vector<std::int64_t> frames;
        void Update() override {
            if (engine::Input::BackKeyReleased()) frames.push_back(engine::Time::frameCount());
        }
    };
    auto* watcher = engine::GameObject::Create("watcher")->AddComponent<Watcher>();
    Step();
    PressBack();  // frame 2
    Step(2);
    runtime->InjectKeyDown(engine::KeyCode::Escape);
    Step();
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::Escape));
    runtime->InjectKeyUp(engine::KeyCode::Escape);
    Step();  // frame 6
    EXPECT_THAT(watcher->frames, ElementsAre(2, 6));
}

TEST_F(EngineTest, TypedTextArrivesOnlyWhileTextInputIsOn) {
    runtime->InjectText("ignored");
    Step();
    EXPECT_EQ(engine::Input::inputString(), "");
    engine::Input::StartTextInput();
    runtime->InjectText("店長");
    runtime->InjectText("A");
    Step();
    EXPECT_EQ(engine::Input::inputString(), "店長A");
    Step();
    EXPECT_EQ(engine::Input::inputString(), "") << "typed text holds for one frame";
    engine::Input::StopTextInput();
}
