#pragma once
// How the game's frame (the 1080 x 1920 reference area every layout number refers to)
// lies on the drawing surface, and the surface in a window. A phone service's stand-in
// may have a band of its own below the frame (the test-mode banner), so it covers none of
// the game's controls; the surface then shows reference y from -bandBelow up to 1920, at
// one pixel per unit when headless, and a window shows it whole, letterboxed, so a window
// of the surface's shape (1080 : 1920 + bandBelow) has no bars. Layouts never change: the
// band lies below y 0.
#include "engine/render/Math.h"

namespace engine {

struct SurfaceLayout {
    float bandBelow = 0;   // reference units

    // The reference rectangle the surface shows.
    constexpr Rect view() const { return {0.0f, -bandBelow, kReferenceSize.x, kReferenceSize.y + bandBelow}; }
    // The headless surface's pixels: one per reference unit.
    int pixelWidth() const;
    int pixelHeight() const;

    // Window coordinates have their origin at the top left and y down.
    // Where the surface sits in a window of this size: as large as fits, centred, on whole
    // pixels (the window shows it there, and points map back through the same rectangle).
    Rect PlacementIn(Vec2 window) const;
    Vec2 WindowToReference(Vec2 window, Vec2 point) const;
    Rect ReferenceToWindow(Vec2 window, Rect reference) const;
};

}  // namespace engine
