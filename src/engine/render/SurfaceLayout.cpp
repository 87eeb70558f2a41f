/*
 * Fits the surface into a window at one scale, centred, and maps points and rectangles between
 * window coordinates (y down) and reference units (y up) through that same placement.
 */
#include "engine/render/SurfaceLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

int SurfaceLayout::pixelWidth() const { return int(kReferenceSize.x); }
int SurfaceLayout::pixelHeight() const { return int(std::lround(kReferenceSize.y + bandBelow)); }

Rect SurfaceLayout::PlacementIn(Vec2 window) const {
    const Vec2 surface = view().size();
    const int outerWidth = int(window.x), outerHeight = int(window.y);
    // The tighter axis decides. For a 1080 x 1920 view in a 540 x 1200 window the scales are 0.5
    // and 0.625, so the surface is 540 x 960 with bars of 120 above and below.
    const double scale = std::min(outerWidth / double(surface.x), outerHeight / double(surface.y));
    // Whole pixels, so the frame is scaled into exactly the pixels it covers.
    const int w = std::max(1, int(std::lround(surface.x * scale)));
    // At least one pixel, because WindowToReference divides by this size.
    const int h = std::max(1, int(std::lround(surface.y * scale)));
    return {float((outerWidth - w) / 2), float((outerHeight - h) / 2), float(w), float(h)};
}

Vec2 SurfaceLayout::WindowToReference(Vec2 window, Vec2 point) const {
    // A window without area has no placement to map through, so the point becomes the origin.
    if (window.x <= 0 || window.y <= 0) return {};
    const Rect area = PlacementIn(window);
    const Rect shown = view();
    return {shown.x + (point.x - area.x) * shown.width / area.width,
            shown.yMax() - (point.y - area.y) * shown.height / area.height};
}

// The inverse of WindowToReference, for rectangles: the reference yMax edge becomes the window's
// top edge.
Rect SurfaceLayout::ReferenceToWindow(Vec2 window, Rect reference) const {
    const Rect area = PlacementIn(window);
    const Rect shown = view();
    const float sx = area.width / shown.width, sy = area.height / shown.height;
    return {area.x + (reference.x - shown.x) * sx, area.y + (shown.yMax() - reference.yMax()) * sy, reference.width * sx,
            reference.height * sy};
}

}  // namespace engine
