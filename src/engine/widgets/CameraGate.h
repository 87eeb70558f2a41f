#pragma once
// Ties an overlay canvas to a camera: its subtree draws and takes taps only while that
// camera is active and enabled. Overlay canvases draw above every camera pass, so a
// layer that must sit on top of everything (the guide, the tutorial highlights) and
// still come and go with its camera carries one of these.
//
//   canvas->gameObject()->AddComponent<engine::CameraGate>()->camera = spotlightCamera;
#include "engine/render/Graphic.h"
#include "engine/widgets/Camera.h"

namespace engine {

class CameraGate : public Component, public IDrawScope, public IRaycastScope {
public:
    WeakRef<Camera> camera;

    // The camera is there, enabled and on an active object.
    bool IsOpen() const;

    void BeginDrawScope(DrawContext& ctx) override;
    void EndDrawScope(DrawContext& ctx) override;
    bool AllowsRaycast(Vec2) const override { return IsOpen(); }

private:
    std::vector<std::uint32_t> savedMasks_;
};

}  // namespace engine
