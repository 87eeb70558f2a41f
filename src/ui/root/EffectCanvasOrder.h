#pragma once
// Keeps the effect canvas where the special-effect camera's depth puts it: above the
// guide and the highlights at the usual depth, below them (still above dialogs and
// shows) while a guide message or a start-up notice must stay on top. Overlay canvases
// draw after every camera, so the canvas follows the camera's depth by its order.
#include "engine/scene/Component.h"
#include "engine/widgets/Camera.h"

namespace ui {

class EffectCanvasOrder : public engine::Component {
public:
    static constexpr int kAboveGuide = 56;
    static constexpr int kBelowGuide = 46;

    engine::WeakRef<engine::Camera> camera;
    float guideDepth = 90;   // the spotlight camera's depth

    // Sets the canvas order now (the frame loop calls it every frame).
    void Follow();

protected:
    void LateUpdate() override { Follow(); }
};

}  // namespace ui
