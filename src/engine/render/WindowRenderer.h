#pragma once
// The window backend: the compositor's frame (1080 x 1920 and the band below it, when the
// layout has one), shown in an SDL window through the window's own surface (shared memory
// with the display server, no GPU). What a frame changed is scaled into the surface,
// letterboxed, and only those rectangles are sent.
// Engine-internal: callers use engine/render/Renderer.h.
#include <SDL.h>

#include <memory>

#include "engine/render/PixmanRenderer.h"

namespace engine::detail {

class WindowRenderer final : public PixmanRenderer {
public:
    // Nothing (and a log line) when SDL cannot open a window.
    // A window of 0 x 0 opens as large as fits the display, in the surface's shape.
    static std::unique_ptr<WindowRenderer> Create(const WindowOptions& options, SurfaceLayout layout = {});
    ~WindowRenderer() override;

    void BeginFrame(Color clearColor) override;
    void BeginFrameWithin(Color clearColor, const PixelRegion& region) override;
    // Shows what changed since the last time.
    void EndFrame() override;
    SDL_Window* window() const override { return window_; }

    // The whole frame is shown again at the next EndFrame (the window was uncovered or
    // resized).
    void ShowAllAgain() { showAll_ = true; }

    // Window coordinates (as SDL mouse events give them) to reference space.
    Vec2 WindowToReference(float x, float y) const;
    // And back, for a rectangle (window coordinates have y down).
    SDL_Rect ReferenceToWindow(Rect reference) const;

    // Where the surface sits in the window's surface of this many pixels (the layout's
    // placement).
    SDL_Rect Placement(int outputWidth, int outputHeight) const;

private:
    WindowRenderer(SDL_Window* window, pixman_image_t* target, SurfaceLayout layout);
    // Scales the frame's pixels under box (frame pixels) into the surface; answers the
    // surface rectangle written.
    SDL_Rect Show(pixman_image_t* into, const SDL_Rect& placement, const PixelBox& box);

    SDL_Window* window_;
    SurfaceLayout layout_;
    PixelRegion unshown_;   // frame pixels changed since they were last shown
    bool showAll_ = true;
    int shownWidth_ = 0, shownHeight_ = 0;
    bool warned_ = false;
};

}  // namespace engine::detail
