#include "ui/root/EffectCanvasOrder.h"

#include "engine/widgets/Canvas.h"

namespace ui {

void EffectCanvasOrder::Follow() {
    const engine::Camera* effects = camera.Get();
    auto* canvas = GetComponent<engine::Canvas>();
    if (!effects || !canvas) return;
    canvas->sortingOrder = effects->depth > guideDepth ? kAboveGuide : kBelowGuide;
}

}  // namespace ui
