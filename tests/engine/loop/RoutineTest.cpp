// Resumable routines: when each wait resumes, nesting, and dying with the host.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/Log.h"
#include "engine/loop/FrameHooks.h"
#include "engine/loop/Time.h"
#include "support/EngineFixture.h"
#include "support/Journal.h"

using testsupport::Journal;
using testing::ElementsAre;
using testsupport::EngineTest;

namespace {

class Host : public engine::Component {
public:
    Journal* journal = nullptr;

protected:
    void LateUpdate() override {
        if (journal) journal->Add("LateUpdate@" + std::to_string(engine::Time::frameCount()));
    }
};

// Notes when its frame is destroyed, to see that a stopped routine's frame really goes.
struct FrameGuard {
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

struct Routines : EngineTest {
    Host* host = engine::GameObject::Create("host")->AddComponent<Host>();

    // The frame a routine started now resumes in after awaiting `wait`.
    template <class W>
    std::int64_t ResumeFrame(W wait, int maxFrames = 200) {
        std::int64_t resumed = -1;
        host->StartCoroutine(engine::MakeRoutine([&resumed, wait]() mutable -> engine::Routine {
            co_await std::move(wait);
            resumed = engine::Time::frameCount();
        }));
        for (int i = 0; i < maxFrames && resumed < 0; ++i) Step();
        host->StopAllCoroutines();  // a wait that never ended must not outlive `resumed`
        return resumed;
    }
};

engine::Routine Count(int* counter, int times) {
    for (int i = 0; i < times; ++i) {
        ++*counter;
        co_await engine::WaitForNextFrame{};
    }
}

}  // namespace

TEST_F(Routines, EachWaitResumesOnTheRightFrame) {
    Step(10);  // start from frame 10
    struct Case {
        const char* name;
        std::function<std::int64_t()> run;
        std::int64_t expected;
    };
    bool flag = false;
    const Case cases[] = {
        {"next frame", [&] { return ResumeFrame(engine::WaitForNextFrame{}); }, 1},
        {"0 seconds still waits a frame", [&] { return ResumeFrame(engine::WaitForSeconds{0}); }, 1},
        {"negative seconds too", [&] { return ResumeFrame(engine::WaitForSeconds{-1}); }, 1},
        {"0.5 s at 60 fps", [&] { return ResumeFrame(engine::WaitForSeconds{0.5f}); }, 30},
        {"1 s at 60 fps", [&] { return ResumeFrame(engine::WaitForSeconds{1.0f}); }, 60},
        {"until a flag set 3 frames later",
         [&] {
             flag = false;
             int frames = 0;
             auto id = engine::FrameHooks::Add(engine::FramePhase::AfterInput, [&] { flag = ++frames >= 3; });
             const auto at = ResumeFrame(engine::WaitUntil{[&] { return flag; }});
             engine::FrameHooks::Remove(id);
             return at;
         },
         3},
        {"while a predicate holds, already false", [&] { return ResumeFrame(engine::WaitWhile{[] { return false; }}); }, 1},
    };
    for (const Case& c : cases) {
        const std::int64_t start = engine::Time::frameCount();
        EXPECT_EQ(c.run() - start, c.expected) << c.name;
    }
}

TEST_F(Routines, ScaledAndRealtimeWaitsFollowTheirClocks) {
    engine::Time::SetTimeScale(0.5f);
    std::int64_t start = engine::Time::frameCount();
    EXPECT_EQ(ResumeFrame(engine::WaitForSeconds{0.5f}) - start, 60) << "half speed: twice the frames";
    start = engine::Time::frameCount();
    EXPECT_EQ(ResumeFrame(engine::WaitForSecondsRealtime{0.5f}) - start, 30);
    engine::Time::SetTimeScale(0.0f);
    start = engine::Time::frameCount();
    EXPECT_EQ(ResumeFrame(engine::WaitForSeconds{0.1f}, 100), -1) << "stopped time never ends a scaled wait";
    EXPECT_EQ(ResumeFrame(engine::WaitForSecondsRealtime{0.1f}) - start, 100 + 6);
}

TEST_F(Routines, FixedStepWaitsFollowTheFixedRate) {
    Step();
    const std::int64_t start = engine::Time::frameCount();
    std::vector<std::int64_t> resumed;
    host->StartCoroutine(engine::MakeRoutine([&]() -> engine::Routine {
        for (int i = 0; i < 5; ++i) {
            co_await engine::WaitForFixedUpdate{};
            resumed.push_back(engine::Time::frameCount() - start);
        }
    }));
    Step(6);
    // 0.02 s fixed steps in 1/60 s frames: every sixth frame has none.
    EXPECT_EQ(resumed.size(), 5u);
    EXPECT_EQ(std::set<std::int64_t>(resumed.begin(), resumed.end()).size(), 5u) << "one fixed step per frame here";
}

TEST_F(Routines, RunSynchronouslyToTheFirstWaitAndNestWithoutLosingFrames) {
    Journal& j = journal;
    auto child = [&j]() -> engine::Routine {
        j.Add("child runs at once");
        co_await engine::WaitForNextFrame{};
        j.Add("child resumed @" + std::to_string(engine::Time::frameCount()));
    };
    Step();
    host->StartCoroutine(engine::MakeRoutine([&]() -> engine::Routine {
        j.Add("parent runs at once");
        co_await child();
        j.Add("parent continues @" + std::to_string(engine::Time::frameCount()));
        co_await engine::MakeRoutine([&]() -> engine::Routine {
            j.Add("instant child");
            co_return;
        });
        j.Add("after instant child @" + std::to_string(engine::Time::frameCount()));
    }));
    j.Add("StartCoroutine returned");
    Step(3);
    EXPECT_THAT(j.lines, ElementsAre("parent runs at once", "child runs at once", "StartCoroutine returned",
                                     "child resumed @2", "parent continues @2", "instant child",
                                     "after instant child @2"));
}

TEST_F(Routines, EndOfFrameWaitsResumeAfterLateUpdateOfTheSameFrame) {
    Journal& j = journal;
    host->journal = &j;
    Step();
    j.Clear();
    host->StartCoroutine(engine::MakeRoutine([&]() -> engine::Routine {
        co_await engine::WaitForEndOfFrame{};  // asked between frames: the next frame's end
        j.Add("end of frame @" + std::to_string(engine::Time::frameCount()));
        co_await engine::WaitForEndOfFrame{};  // asked at the end of a frame: the next one's
        j.Add("end of frame @" + std::to_string(engine::Time::frameCount()));
    }));
    Step(2);
    EXPECT_THAT(j.lines, ElementsAre("LateUpdate@2", "end of frame @2", "LateUpdate@3", "end of frame @3"));
}

TEST_F(Routines, DieWithTheirHost) {
    struct Case {
        const char* name;
        std::function<void(Routines&, engine::RoutineHandle)> kill;
    };
    const Case cases[] = {
        {"host object destroyed", [](Routines& t, engine::RoutineHandle) { engine::Destroy(t.host->gameObject()); }},
        {"host component destroyed", [](Routines& t, engine::RoutineHandle) { engine::Destroy(t.host); }},
        {"host object deactivated", [](Routines& t, engine::RoutineHandle) { t.host->gameObject()->SetActive(false); }},
        {"parent of host deactivated",
         [](Routines& t, engine::RoutineHandle) {
             auto* parent = engine::GameObject::Create("parent");
             t.host->gameObject()->SetParent(parent);
             parent->SetActive(false);
         }},
        {"StopCoroutine", [](Routines& t, engine::RoutineHandle h) { t.host->StopCoroutine(h); }},
        {"StopAllCoroutines", [](Routines& t, engine::RoutineHandle) { t.host->StopAllCoroutines(); }},
    };
    for (const Case& c : cases) {
        host = engine::GameObject::Create(c.name)->AddComponent<Host>();
        int steps = 0;
        bool frameDestroyed = false;
        const auto handle = host->StartCoroutine(engine::MakeRoutine([&]() -> engine::Routine {
            FrameGuard guard{&frameDestroyed};
            for (;;) {
                ++steps;
                co_await engine::WaitForNextFrame{};
            }
        }));
        Step();
        ASSERT_EQ(steps, 2) << c.name;
        ASSERT_TRUE(handle.IsRunning()) << c.name;
        c.kill(*this, handle);
        Step(3);
        EXPECT_EQ(steps, 2) << c.name << ": never resumed again";
        EXPECT_TRUE(frameDestroyed) << c.name << ": its frame is released";
        EXPECT_FALSE(handle.IsRunning()) << c.name;
    }
}

TEST_F(Routines, StoppingItselfEndsAtItsNextWait) {
    int counter = 0;
    engine::RoutineHandle self;
    self = host->StartCoroutine(engine::MakeRoutine([&]() -> engine::Routine {
        co_await engine::WaitForNextFrame{};
        host->StopCoroutine(self);
        ++counter;  // a stopped routine still runs on to its next wait
        co_await engine::WaitForNextFrame{};
        ++counter;
    }));
    Step(3);
    EXPECT_EQ(counter, 1);
}

TEST_F(Routines, ManyRoutinesOnOneHostRunInStartOrder) {
    int a = 0, b = 0;
    host->StartCoroutine(Count(&a, 3));
    host->StartCoroutine(Count(&b, 5));
    Step(10);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
    engine::LogCapture log;
    int other = 0;
    host->StartCoroutine(Count(&other, 4));
    const auto failing = host->StartCoroutine(engine::MakeRoutine([]() -> engine::Routine {
        co_await engine::WaitForNextFrame{};
        throw std::runtime_error("boom");
    }));
    Step(5);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(other, 4);
}

TEST_F(Routines, InactiveHostStartsNothing) {
    host->gameObject()->SetActive(false);
    engine::LogCapture log;
    int counter = 0;
    const auto handle = host->StartCoroutine(Count(&counter, 1));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(counter, 0);
    EXPECT_TRUE(log.Contains("inactive"));
}

namespace {

// An operation that ends when the test says so, as a curtain or a fade ends when its tween does.
struct PendingOperation {
    std::function<void()> done;
    engine::Completion Start() {
        return engine::Completion{[this](std::function<void()> finish) { done = std::move(finish); }};
    }
    void End() {
        if (done) done();
    }
};

}  // namespace

TEST_F(Routines, AnAwaitedCompletionGoesOnInsideItsCallback) {
    Journal journal;
    PendingOperation curtain;
    host->StartCoroutine(engine::MakeRoutine([&]() -> engine::Routine {
        journal.Add("close");
        co_await curtain.Start();
        journal.Add("closed@" + std::to_string(engine::Time::frameCount()));
        co_await curtain.Start();
        journal.Add("closed again");
    }));
    Step(3);
    EXPECT_THAT(journal.lines, ElementsAre("close"));
    const std::int64_t frame = engine::Time::frameCount();
    curtain.End();
    journal.Add("after the callback");
    EXPECT_THAT(journal.lines, ElementsAre("close", "closed@" + std::to_string(frame), "after the callback"));
    curtain.End();
    EXPECT_EQ(journal.lines.back(), "closed again");
}

TEST_F(Routines, ACompletionCalledAtOnceGoesOnWithoutSuspending) {
    Journal journal;
    host->StartCoroutine(engine::MakeRoutine([&]() -> engine::Routine {
        co_await engine::Completion{[&](std::function<void()> done) {
            journal.Add("started");
            done();
            done();  // a second call is dropped
        }};
        journal.Add("went on");
        co_await engine::Completion{};  // nothing to wait for
        journal.Add("still going");
    }));
    journal.Add("StartCoroutine returned");
    EXPECT_THAT(journal.lines, ElementsAre("started", "went on", "still going", "StartCoroutine returned"));
}

TEST_F(Routines, ACompletionAwaitedInANestedRoutineResumesTheChain) {
    Journal journal;
    PendingOperation fade;
    auto inner = [&]() -> engine::Routine {
        co_await fade.Start();
        journal.Add("inner went on");
    };
    host->StartCoroutine(engine::MakeRoutine([&]() -> engine::Routine {
        co_await engine::MakeRoutine(inner);
        journal.Add("outer went on");
        co_await engine::WaitForNextFrame{};
        journal.Add("next frame");
    }));
    Step(2);
    fade.End();
    EXPECT_THAT(journal.lines, ElementsAre("inner went on", "outer went on"));
    Step();
    EXPECT_EQ(journal.lines.back(), "next frame");
}

TEST_F(Routines, ACompletionAfterTheHostIsGoneIsDropped) {
    struct Case {
        const char* name;
        std::function<void(Routines&, engine::RoutineHandle)> kill;
        int stepsBeforeDone;
    };
    const Case cases[] = {
        {"host object destroyed", [](Routines& t, engine::RoutineHandle) { engine::Destroy(t.host->gameObject()); }, 1},
        {"host destroy pending", [](Routines& t, engine::RoutineHandle) { engine::Destroy(t.host->gameObject()); }, 0},
        {"host deactivated", [](Routines& t, engine::RoutineHandle) { t.host->gameObject()->SetActive(false); }, 0},
        {"routine stopped", [](Routines& t, engine::RoutineHandle h) { t.host->StopCoroutine(h); }, 0},
    };
    for (const Case& c : cases) {
        host = engine::GameObject::Create(c.name)->AddComponent<Host>();
        PendingOperation operation;
        bool wentOn = false;
        bool frameDestroyed = false;
        const auto handle = host->StartCoroutine(engine::MakeRoutine([&]() -> engine::Routine {
            FrameGuard guard{&frameDestroyed};
            co_await operation.Start();
            wentOn = true;
        }));
        ASSERT_TRUE(handle.IsRunning()) << c.name;
        c.kill(*this, handle);
        Step(c.stepsBeforeDone);
        operation.End();
        EXPECT_FALSE(wentOn) << c.name;
        Step();
        EXPECT_FALSE(wentOn) << c.name;
        EXPECT_TRUE(frameDestroyed) << c.name << ": its frame is released";
    }
}

TEST_F(Routines, AHeldCallKeepsThroughDeactivationAndDiesWithItsHost) {
    const std::int64_t asked = engine::Time::frameCount();
    std::int64_t ranAt = -1, nextFrameAt = -1, madeHiddenAt = -1;
    bool cancelledRan = false, goneRan = false;
    host->CallAfter(0.5f, [&] { ranAt = engine::Time::frameCount(); });
    host->CallNextFrame([&] { nextFrameAt = engine::Time::frameCount(); });
    const auto cancelled = host->CallAfter(0.1f, [&] { cancelledRan = true; });
    host->StopCoroutine(cancelled);
    host->gameObject()->SetActive(false);
    host->CallAfter(0.25f, [&] { madeHiddenAt = engine::Time::frameCount(); });
    auto* gone = engine::GameObject::Create("gone")->AddComponent<Host>();
    gone->CallAfter(0.25f, [&] { goneRan = true; });
    engine::Destroy(gone->gameObject());
    Step(40);
    EXPECT_EQ(nextFrameAt, asked + 1);
    EXPECT_EQ(madeHiddenAt, asked + 15);
    EXPECT_EQ(ranAt, asked + 30);
    EXPECT_FALSE(cancelledRan);
    EXPECT_FALSE(goneRan);
}
