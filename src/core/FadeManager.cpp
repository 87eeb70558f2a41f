#include "core/FadeManager.h"

#include <algorithm>

#include "engine/loop/FrameHooks.h"
#include "engine/loop/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"

void FadeManager::Awake() {
    if (!CheckInstance()) return;
    // Overlay hooks run after the scene is drawn, so the curtain covers everything.
    engine::FrameHooks::Add(engine::FramePhase::Overlay, engine::BindWeak(this, [this] { DrawOverlay(); }), this);
}

void FadeManager::LoadLevel(const std::string& scene, float interval, Utilities::VoidDelegate completion) {
    FadeManager* manager = Instance();
    if (!manager || manager->isFading) return;
    manager->completionDelegate = std::move(completion);
    manager->StartCoroutine(manager->TransScene(scene, interval));
}

bool FadeManager::IsFading() {
    const FadeManager* manager = Registered();
    return manager && manager->isFading;
}

engine::Routine FadeManager::TransScene(std::string scene, float interval) {
    isFading = true;
    const bool fades = interval > 0.0f;
    float t = 0.0f;
    while (fades && t <= interval) {
        fadeAlpha = std::clamp(t / interval, 0.0f, 1.0f);
        t += engine::Time::deltaTime();
        co_await engine::WaitForNextFrame{};
    }

    auto load = engine::SceneManager::LoadSceneAsync(scene);
    load->priority = 0;  // the lowest background priority
    co_await load;

    t = 0.0f;
    while (fades && t <= interval) {
        fadeAlpha = std::clamp(1.0f - t / interval, 0.0f, 1.0f);
        t += engine::Time::deltaTime();
        co_await engine::WaitForNextFrame{};
    }
    fadeAlpha = 0.0f;
    isFading = false;
    // A copy: the completion may start the next change, which replaces the stored one.
    if (const Utilities::VoidDelegate completion = completionDelegate) completion();
}

void FadeManager::DrawOverlay() const {
    if (!isFading) return;
    engine::Runtime* runtime = engine::Runtime::Current();
    engine::Renderer* renderer = runtime ? runtime->renderer() : nullptr;
    if (!renderer) return;
    const engine::Color black(0.0f, 0.0f, 0.0f, fadeAlpha);
    const float w = float(engine::Screen::width);
    const float h = float(engine::Screen::height);
    if (blackTexture) {
        const engine::Vec2 corners[4] = {{0, 0}, {0, h}, {w, h}, {w, 0}};
        renderer->DrawQuad(corners, black, blackTexture.get());
    } else {
        renderer->FillRect({0, 0, w, h}, black);
    }
}
