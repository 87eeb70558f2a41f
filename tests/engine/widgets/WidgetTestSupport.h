#pragma once
// Small helpers for widget tests: boxes placed at reference points, a component that
// records which node got a tap, and reading a drawn pixel at a reference point.
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/PointerEvents.h"
#include "engine/loop/Runtime.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"

namespace widgettest {

// An Image box whose centre is the reference point `center` inside a full-screen parent.
inline engine::GameObject* Box(const char* name, engine::GameObject* parent, engine::Vec2 center,
                               engine::Vec2 size = {200, 200}, engine::Color color = engine::Color::white()) {
    auto* box = engine::GameObject::Create(name, parent);
    auto& t = box->transform();
    t.anchorMin = t.anchorMax = {0, 0};
    t.anchoredPosition = center;
    t.sizeDelta = size;
    box->AddComponent<engine::Image>()->color = color;
    return box;
}

struct TapLog {
    std::vector<std::string> names;
};

class TapRecorder : public engine::Component, public engine::IPointerClickHandler {
public:
    explicit TapRecorder(TapLog& log) : log_(log) {}
    void OnPointerClick(engine::PointerEventData&) override { log_.names.push_back(gameObject()->name()); }

private:
    TapLog& log_;
};

// The colour drawn at a reference point (y up) in the frame drawn now.
inline engine::Color PixelAt(engine::Runtime& runtime, engine::Vec2 at) {
    const auto pixels = runtime.ReadPixels();
    if (!pixels || !runtime.renderer()) return engine::Color::clear();
    // The surface's top row is the frame's top; a band below the frame lies under y 0.
    const int top = static_cast<int>(runtime.renderer()->view().yMax());
    return pixels->At(static_cast<int>(at.x), top - 1 - static_cast<int>(std::floor(at.y)));
}

inline bool Near(engine::Color a, engine::Color b, float tolerance = 0.02f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace widgettest
