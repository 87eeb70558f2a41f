#include "engine/render/SurfaceLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

int SurfaceLayout::pixelWidth() const { return int(kReferenceSize.x); }
int SurfaceLayout::pixelHeight() const { return int(std::lround(kReferenceSize.y + bandBelow)); }

Rect SurfaceLayout::PlacementIn(Vec2 window) const {
    const Vec2 surface = view().size();
    const float scale = std::min(window.x / surface.x, window.y / surface.y);
    const float w = surface.x * scale, h = surface.y * scale;
    return {(window.x - w) * 0.5f, (window.y - h) * 0.5f, w, h};
}

Vec2 SurfaceLayout::WindowToReference(Vec2 window, Vec2 point) const {
    const Rect area = PlacementIn(window);
    const Rect shown = view();
    const float scale = area.width / shown.width;
    if (scale <= 0.0f) return {};
    return {shown.x + (point.x - area.x) / scale, shown.yMax() - (point.y - area.y) / scale};
}

Rect SurfaceLayout::ReferenceToWindow(Vec2 window, Rect reference) const {
    const Rect area = PlacementIn(window);
    const Rect shown = view();
    const float scale = area.width / shown.width;
    return {area.x + (reference.x - shown.x) * scale, area.y + (shown.yMax() - reference.yMax()) * scale,
            reference.width * scale, reference.height * scale};
}

}  // namespace engine
