/*
 * Turns the effect camera's depth into its canvas's order, leaving the order alone when either is
 * missing.
 */
#include "ui/root/EffectCanvasOrder.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/ComponentKinds.h"

namespace ui {

void EffectCanvasOrder::Follow() {
    const engine::Camera* effects = camera.Get();
    auto* canvas = engine::kinds::Find<engine::Canvas>(*gameObject());  // every frame: no dynamic cast
    if (!effects || !canvas) return;
    // Equal depths go below: against 90, depth 90 gives 46 and 91 gives 56.
    canvas->sortingOrder = effects->depth > guideDepth ? kAboveGuide : kBelowGuide;
}

}  // namespace ui
