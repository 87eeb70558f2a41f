#pragma once
// The visible part of a filled image (meters): a share of the rectangle cut off along
// one axis, or a pie slice around its centre. The answer is triangles in the image's
// local space, with texture coordinates that keep the picture where it was.
#include <vector>

#include "engine/render/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts (fillOrigin): Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 the edge the slice grows from: 0 bottom, 1 right, 2 top, 3 left.

struct FillMesh {
    std::vector<Vertex> vertices;   // positions in local space
    std::vector<int> indices;
};

// amount is clamped to 0..1 (0 draws nothing, 1 the whole rectangle).
FillMesh BuildFill(Rect rect, Rect uv, Color color, FillMethod method, int origin, bool clockwise, float amount);

}  // namespace engine
