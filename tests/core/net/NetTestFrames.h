#pragma once
// A headless engine for network tests: no drawing, a fixed frame step, and stepping that
// gives the loopback server real time between frames.
#include <chrono>
#include <functional>

#include "engine/loop/Runtime.h"
#include "support/WaitUntil.h"

namespace testsupport {

class NetFrames {
public:
    explicit NetFrames(double step = 0.1) : runtime_(Options(step)) {}

    void Step(int frames = 1) { runtime_.RunFrames(frames); }
    // Frames until pred holds (checked after each frame) or the real-time limit passes.
    bool StepUntil(const std::function<bool()>& pred, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        return WaitUntil(pred, limit, [this] { runtime_.Step(); }, std::chrono::microseconds(200));
    }
    engine::Runtime& runtime() { return runtime_; }

private:
    static engine::RuntimeOptions Options(double step) {
        engine::RuntimeOptions options;
        options.display = engine::RuntimeOptions::Display::None;
        options.fixedStep = step;
        return options;
    }
    engine::Runtime runtime_;
};

}  // namespace testsupport
