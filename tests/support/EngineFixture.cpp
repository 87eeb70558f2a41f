#include "support/EngineFixture.h"

#include "engine/render/Image.h"

namespace testsupport {

engine::RuntimeOptions TestRuntime::DefaultOptions() {
    engine::RuntimeOptions options;
    options.display = engine::RuntimeOptions::Display::Software;
    options.fixedStep = 1.0 / 60.0;
    return options;
}

TestRuntime::TestRuntime(engine::RuntimeOptions options) : runtime_(std::make_unique<engine::Runtime>(std::move(options))) {}

void TestRuntime::Step(int frames) { runtime_->RunFrames(frames); }

bool TestRuntime::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        runtime_->Step();
        if (pred()) return true;
    }
    return false;
}

void TestRuntime::Press(engine::Vec2 at) {
    runtime_->InjectPointerDown(at);
    Step();
}

void TestRuntime::Release(engine::Vec2 at) {
    runtime_->InjectPointerUp(at);
    Step();
}

void TestRuntime::Click(engine::Vec2 at) {
    runtime_->InjectPointerDown(at);
    runtime_->InjectPointerUp(at);
    Step();
}

void TestRuntime::Drag(engine::Vec2 from, engine::Vec2 to, int moves) {
    Press(from);
    if (moves < 1) moves = 1;
    for (int i = 1; i <= moves; ++i) {
        runtime_->InjectPointerMove(engine::Vec2::Lerp(from, to, float(i) / float(moves)));
        Step();
    }
    Release(to);
}

void TestRuntime::PressBack() {
    runtime_->InjectKeyDown(engine::KeyCode::Escape);
    runtime_->InjectKeyUp(engine::KeyCode::Escape);
    Step();
}

engine::GameObject* MakeBox(const char* name, engine::Vec2 center, engine::Vec2 size, engine::GameObject* parent) {
    engine::GameObject* box = engine::GameObject::Create(name, parent);
    auto& t = box->transform();
    if (!parent) {
        // Roots are laid out in the reference area: anchor at its bottom-left corner so
        // center is a reference-space point.
        t.anchorMin = t.anchorMax = {0.0f, 0.0f};
    }
    t.anchoredPosition = center;
    t.sizeDelta = size;
    box->AddComponent<engine::Image>();
    return box;
}

}  // namespace testsupport
