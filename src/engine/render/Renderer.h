#pragma once
// The drawing backend. Callers draw in reference units (1080 x 1920, origin bottom-left,
// y up); a backend maps them onto its target. Both backends composite the frame with pixman
// onto a surface of the SurfaceLayout's shape (1080 x 1920, and the band below the frame
// when the layout has one):
//   CreateSoftwareRenderer for headless runs, tests and benchmarks
//   CreateWindowRenderer   the same, shown in an SDL window (as large as fits the display,
//                          resizable): the changed parts of each frame are scaled into the
//                          window's own surface, letterboxed, and only those are sent to
//                          the display. No GPU is asked for, so the window costs what
//                          headless drawing costs.
// Triangles carry a colour per vertex that tints the texture (or is the colour itself
// without a texture), blended with straight alpha.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/render/Math.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/PixelRegion.h"
#include "engine/render/SurfaceLayout.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class Texture;

struct Vertex {
    Vec2 position;  // reference units
    Color color;
    Vec2 uv;        // 0..1, top-left origin of the texture
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Pixels of the drawing target (1080 x 1920 for both backends, plus the band below
    // the frame when there is one).
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The reference rectangle the target shows (SurfaceLayout::view()).
    Rect view() const { return view_; }

    virtual void BeginFrame(Color clearColor) = 0;
    // Ends the frame (the window backend shows it).
    virtual void EndFrame() = 0;
    // The pixels drawn so far in this frame, or the last finished frame.
    virtual std::optional<PixelBuffer> ReadPixels() = 0;

    // indices: three per triangle, into vertices. texture may be null.
    virtual void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                               const Texture* texture) = 0;
    // corners: bottom-left, top-left, top-right, bottom-right; uv the texture part.
    virtual void DrawQuad(const Vec2 (&corners)[4], Color color, const Texture* texture = nullptr,
                          Rect uv = {0.0f, 0.0f, 1.0f, 1.0f});
    void FillRect(Rect rect, Color color);

    // Axis-aligned clipping in reference units; clips nest (each push intersects).
    virtual void PushClip(Rect rect) = 0;
    virtual void PopClip() = 0;
    // Whether nothing inside these bounds (reference units) would show under the current
    // clip, so costly drawing (laying out text) can be skipped. False when unsure.
    virtual bool ClipsAway(Rect bounds) const { return false; }

    // Drawing only what shows. A backend that knows which pixels each draw reaches lets
    // the frame cache skip what later opaque drawing hides and redraw only what changed;
    // any other draws every command in full.
    virtual bool KnowsReach() const { return false; }
    struct Reach {
        PixelBox touched;   // pixels the draw may change
        PixelBox opaque;    // pixels it surely paints over with opaque colour (within touched)
    };
    // Pixels a clip leaves drawable inside the enclosing one.
    virtual PixelBox ClipReach(Rect rect, const PixelBox& within) const { return within; }
    virtual Reach QuadReach(const Vec2 (&corners)[4], Color color, const Texture* texture, Rect uv,
                            const PixelBox& clip) const {
        return {clip, {}};
    }
    // The touched pixels alone, which never depend on the picture: asking them decodes none.
    virtual PixelBox QuadTouched(const Vec2 (&corners)[4], Color color, const PixelBox& clip) const { return clip; }
    virtual Reach TrianglesReach(std::span<const Vertex> vertices, std::span<const int> indices,
                                 const PixelBox& clip) const {
        return {clip, {}};
    }
    // A frame that draws only inside region: the pixels outside keep the last frame.
    virtual void BeginFrameWithin(Color clearColor, const PixelRegion& region) { BeginFrame(clearColor); }
    // Drawing from here on changes only pixels of region (nullptr: anywhere in the frame);
    // for a frame begun within a region, that region or a part of it.
    virtual void HoldTo(const PixelRegion* region) {}
    PixelBox pixelBounds() const { return {0, 0, width(), height()}; }

    // The SDL renderer underneath, for layers that render text or upload pictures (on the
    // software surface, an SDL software renderer over the same pixels).
    virtual SDL_Renderer* sdl() const = 0;
    virtual SDL_Window* window() const { return nullptr; }

    // How many frames were begun: the frame cache knows from it whether the target still
    // holds the frame it drew last.
    std::uint64_t beganFrames() const { return beganFrames_; }

protected:
    std::uint64_t beganFrames_ = 0;
    Rect view_ = SurfaceLayout{}.view();
};

struct WindowOptions {
    std::string title = "Salvora\xEF\xBC\x92";  // "Salvora２"
    // 0 x 0: as large as fits the display (engine/render/WindowPlacement.h).
    int width = 0;
    int height = 0;
    // A PNG the window manager shows for the window (title bar, task switcher); none if empty.
    std::filesystem::path icon;
};

// Nothing (and a log line) when SDL cannot open a window.
std::unique_ptr<Renderer> CreateWindowRenderer(const WindowOptions& options, SurfaceLayout layout = {});
std::unique_ptr<Renderer> CreateSoftwareRenderer(SurfaceLayout layout = {});

}  // namespace engine
