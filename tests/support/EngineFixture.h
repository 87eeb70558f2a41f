#pragma once
// A headless engine for one test: a fresh data folder and preference store, a runtime
// with a fixed 1/60 s step drawing to the software surface, and helpers to step frames
// and to press, click and drag at reference points (1080 x 1920, origin bottom-left, y up).
//
//   TEST_F(EngineTest, Something) {
//       auto* go = engine::GameObject::Create("x");
//       Step();                        // one frame
//       Click({540, 960});             // press and release, handled in the next frame
//   }
//
// Use TestRuntime directly where a test needs its own options or a second runtime in turn.
#include <gtest/gtest.h>

#include <memory>
#include <functional>
#include <optional>

#include "engine/Hooks.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/GameObject.h"
#include "support/Journal.h"
#include "support/TempDataFolder.h"

namespace testsupport {

class TestRuntime {
public:
    explicit TestRuntime(engine::RuntimeOptions options = DefaultOptions());
    static engine::RuntimeOptions DefaultOptions();

    engine::Runtime& runtime() { return *runtime_; }
    engine::Runtime* operator->() { return runtime_.get(); }

    // Frames with the fixed step.
    void Step(int frames = 1);
    // Runs frames until pred holds (checked after each frame); false after maxFrames.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600);
    // Input is handled at the start of the next frame; each of these steps that frame.
    void Press(engine::Vec2 at);
    void Release(engine::Vec2 at);
    void Click(engine::Vec2 at);
    // Press at from (one frame), `moves` equal moves (one frame each), release at to.
    void Drag(engine::Vec2 from, engine::Vec2 to, int moves = 5);
    // Escape pressed and released: the back key for the frame after.
    void PressBack();
    // Ends the runtime now (objects destroyed, hooks told).
    void End() { runtime_.reset(); }

private:
    std::unique_ptr<engine::Runtime> runtime_;
};

// An object with an Image of this size. A root is centred at the reference point
// `center`; a child at `center` relative to its parent's centre.
engine::GameObject* MakeBox(const char* name, engine::Vec2 center, engine::Vec2 size = {100, 100},
                            engine::GameObject* parent = nullptr);

class EngineTest : public ::testing::Test {
protected:
    EngineTest() = default;
    explicit EngineTest(engine::RuntimeOptions options) : runtime(std::move(options)) {}

    TempDataFolder folder;
    // Declared before the runtime, so components that write to it while the runtime ends
    // (OnDestroy) still find it.
    Journal journal;
    TestRuntime runtime;
    // What the test installs in the hook slots, for the test's length (engine/Hooks.h).
    engine::HookTokens hooks;

    void Step(int frames = 1) { runtime.Step(frames); }
    void Click(engine::Vec2 at) { runtime.Click(at); }
    void Drag(engine::Vec2 from, engine::Vec2 to, int moves = 5) { runtime.Drag(from, to, moves); }
    void PressBack() { runtime.PressBack(); }
};

}  // namespace testsupport
