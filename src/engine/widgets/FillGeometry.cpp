#include "engine/widgets/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// A point of the rectangle given in 0..1 of its size, with the matching texture point
// (texture coordinates count from the top).
Vertex At(Rect rect, Rect uv, Color color, Vec2 unit) {
    return {{rect.x + unit.x * rect.width, rect.y + unit.y * rect.height},
            color,
            {uv.x + unit.x * uv.width, uv.y + (1 - unit.y) * uv.height}};
}

void Quad(FillMesh& mesh, Rect rect, Rect uv, Color color, Vec2 lo, Vec2 hi) {
    const int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back(At(rect, uv, color, {lo.x, lo.y}));
    mesh.vertices.push_back(At(rect, uv, color, {lo.x, hi.y}));
    mesh.vertices.push_back(At(rect, uv, color, {hi.x, hi.y}));
    mesh.vertices.push_back(At(rect, uv, color, {hi.x, lo.y}));
    for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + i);
}

// Where a ray from the centre at this angle (radians, counter-clockwise from +x) leaves
// the unit square, in 0..1 coordinates.
Vec2 Edge(float angle) {
    const float dx = std::cos(angle);
    const float dy = std::sin(angle);
    const float reach = std::max(std::abs(dx), std::abs(dy));
    return {0.5f + 0.5f * dx / reach, 0.5f + 0.5f * dy / reach};
}

}  // namespace

FillMesh BuildFill(Rect rect, Rect uv, Color color, FillMethod method, int origin, bool clockwise, float amount) {
    FillMesh mesh;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return mesh;
    switch (method) {
        case FillMethod::Horizontal:
            if (origin == 1) Quad(mesh, rect, uv, color, {1 - amount, 0}, {1, 1});
            else Quad(mesh, rect, uv, color, {0, 0}, {amount, 1});
            return mesh;
        case FillMethod::Vertical:
            if (origin == 1) Quad(mesh, rect, uv, color, {0, 1 - amount}, {1, 1});
            else Quad(mesh, rect, uv, color, {0, 0}, {1, amount});
            return mesh;
        case FillMethod::Radial360: break;
    }
    constexpr float pi = std::numbers::pi_v<float>;
    // Bottom, right, top, left: the direction the slice starts from.
    const float starts[4] = {-pi / 2, 0, pi / 2, pi};
    const float start = starts[std::clamp(origin, 0, 3)];
    const float sweep = amount * 2 * pi * (clockwise ? -1.0f : 1.0f);
    mesh.vertices.push_back(At(rect, uv, color, {0.5f, 0.5f}));
    const auto addEdge = [&](float angle) { mesh.vertices.push_back(At(rect, uv, color, Edge(angle))); };
    addEdge(start);
    // Every corner the slice passes, so its outline follows the rectangle.
    const float step = clockwise ? -pi / 2 : pi / 2;
    float corner = pi / 4 + std::floor((start - pi / 4) / (pi / 2)) * (pi / 2);
    if (!clockwise) corner += pi / 2;
    if (std::abs(corner - start) < 1e-5f) corner += step;
    for (int i = 0; i < 5 && std::abs(corner - start) < std::abs(sweep); ++i, corner += step) addEdge(corner);
    addEdge(start + sweep);
    for (int i = 1; i + 1 < static_cast<int>(mesh.vertices.size()); ++i) {
        mesh.indices.push_back(0);
        mesh.indices.push_back(i);
        mesh.indices.push_back(i + 1);
    }
    return mesh;
}

}  // namespace engine
