#pragma once
// The draw passes and hit test of a scene with cameras and canvases, installed into the
// running engine as soon as the first camera or canvas is enabled. Without any camera or
// canvas the engine's plain tree drawing and hit test apply unchanged.
//
// Draw order: for each camera by depth, the plain nodes (outside canvases) on its
// layers, then its canvases by sortingOrder; then the overlay canvases by sortingOrder.
// Without cameras the plain nodes come first. The hit test walks the same order
// backwards and answers the first raycast-target graphic under the point; a canvas
// whose GraphicRaycaster is missing or off takes no part, so what lies below gets the tap.
#include <cstdint>
#include <functional>

#include "engine/render/Graphic.h"

namespace engine {

class Renderer;
class GameObject;

namespace DrawPasses {

void Install();
// Lays out, then draws every pass.
void DrawAll(Renderer& renderer);
void DrawPassesTo(Renderer& renderer);
Graphic* RaycastAll(Vec2 worldPoint);

// Calls visit for every node drawn now, in draw order, each once: active, not under a
// hidden canvas or a fully transparent group, on the layers of a pass that draws it.
void VisitDrawnNodes(const std::function<void(GameObject&)>& visit);
// Draws node and its subtree with ctx's layer mask (nested canvases drawn in place).
void DrawSubtree(DrawContext& ctx, GameObject& node);
// The topmost raycast-target graphic of the subtree under the point, on the mask's layers.
Graphic* RaycastSubtree(GameObject& node, Vec2 worldPoint, std::uint32_t layerMask = ~0u);

}  // namespace DrawPasses
}  // namespace engine
