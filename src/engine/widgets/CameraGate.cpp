#include "engine/widgets/CameraGate.h"

namespace engine {

bool CameraGate::IsOpen() const {
    const Camera* gate = camera.Get();
    return gate && gate->isActiveAndEnabled();
}

void CameraGate::BeginDrawScope(DrawContext& ctx) {
    savedMasks_.push_back(ctx.layerMask);
    // No layer passes the mask, so nothing below draws.
    if (!IsOpen()) ctx.layerMask = 0;
}

void CameraGate::EndDrawScope(DrawContext& ctx) {
    if (savedMasks_.empty()) return;
    ctx.layerMask = savedMasks_.back();
    savedMasks_.pop_back();
}

}  // namespace engine
