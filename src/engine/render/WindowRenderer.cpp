/*
 * Opens an SDL window and copies into its surface the frame that the PixmanRenderer base draws.
 * The two begin calls gather changed frame pixels in unshown_; EndFrame turns them into surface
 * rectangles through Show, hands those to SDL and then clears the region. A new surface size or
 * showAll_ makes it send everything instead. The same layout places the frame in the surface and
 * converts points between the window and reference space, so input lands where the picture is.
 */
#include "engine/render/WindowRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/Log.h"
#include "engine/render/WindowPlacement.h"

namespace engine {
namespace detail {
namespace {

// pixman's name for the window surface's pixel layout, when it has one.
std::optional<pixman_format_code_t> PixmanFormat(Uint32 format) {
    // Both libraries name the channels from the highest bits of the packed pixel down, so the
    // pairs match letter for letter. No match sends EndFrame through a staging surface.
    switch (format) {
        case SDL_PIXELFORMAT_XRGB8888: return PIXMAN_x8r8g8b8;
        case SDL_PIXELFORMAT_ARGB8888: return PIXMAN_a8r8g8b8;
        case SDL_PIXELFORMAT_XBGR8888: return PIXMAN_x8b8g8r8;
        case SDL_PIXELFORMAT_ABGR8888: return PIXMAN_a8b8g8r8;
        case SDL_PIXELFORMAT_BGRX8888: return PIXMAN_b8g8r8x8;
        case SDL_PIXELFORMAT_BGRA8888: return PIXMAN_b8g8r8a8;
        case SDL_PIXELFORMAT_RGB565: return PIXMAN_r5g6b5;
        default: return std::nullopt;
    }
}

// Past this many rectangles one box around them is sent instead.
constexpr int kMostRectangles = 16;

// The size asked for, or one of the surface's shape that fits the first display's usable area.
ScreenRect InitialPlacement(const WindowOptions& options, const SurfaceLayout& layout) {
    // Both sizes must be positive: 800 x 0 is placed automatically.
    if (options.width > 0 && options.height > 0)
        return {int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), options.width, options.height};
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        // Multiplied before dividing, or the integer division would lose the shape: 540 * 1920 /
        // 1080 is 960, while 1920 / 1080 alone is 1.
        const int height = 540 * layout.pixelHeight() / layout.pixelWidth();
        Log::Warning(std::string("Cannot tell the display's size (") + SDL_GetError() + "); the window opens at 540 x " +
                     std::to_string(height));
        return {int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), 540, height};
    }
    return PlaceWindow({usable.x, usable.y, usable.w, usable.h}, layout.pixelWidth(), layout.pixelHeight());
}

void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
    if (file.empty()) return;
    std::string error;
    const auto image = LoadPng(file, &error);
    // The surface borrows the image's pixels without copying them, so image must outlive it.
    // RGBA32 means the byte order R, G, B, A on any machine.
    SDL_Surface* surface = image ? SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image->rgba.data()),
                                                                      image->width, image->height, 32, image->width * 4,
                                                                      SDL_PIXELFORMAT_RGBA32)
                                 : nullptr;
    if (!surface) {
        Log::Warning("The window has no icon: " + (image ? std::string(SDL_GetError()) : error));
        return;
    }
    SDL_SetWindowIcon(window, surface);   // SDL keeps its own copy
    SDL_FreeSurface(surface);
}

}  // namespace

std::unique_ptr<WindowRenderer> WindowRenderer::Create(const WindowOptions& options, SurfaceLayout layout) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Cannot start the display: ") + SDL_GetError());
        return nullptr;
    }
    // The window's own surface, not a texture behind it: without a GPU, SDL would draw that
    // texture through OpenGL in software, costing more than making the frame did.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Needs the video subsystem started above, since it asks for the display's bounds.
    const ScreenRect place = InitialPlacement(options, layout);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width, place.height, SDL_WINDOW_RESIZABLE);
    if (!window) {
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    SetIcon(window, options.icon);
    // Made before the renderer exists, so that a failure can still be answered with nullptr. No
    // object owns the window yet, hence the destroy by hand.
    pixman_image_t* target = CreateTarget(layout.pixelWidth(), layout.pixelHeight());
    if (!target) {
        SDL_DestroyWindow(window);
        return nullptr;
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    Log::Info("Window opened at " + std::to_string(w) + " x " + std::to_string(h) + " (" + SDL_GetCurrentVideoDriver() + ")");
    // The constructor is private, out of std::make_unique's reach.
    return std::unique_ptr<WindowRenderer>(new WindowRenderer(window, target, layout));
}

WindowRenderer::WindowRenderer(SDL_Window* window, pixman_image_t* target, SurfaceLayout layout)
    : PixmanRenderer(target, layout.pixelWidth(), layout.pixelHeight(), layout.view()), window_(window), layout_(layout) {}

// The window's surface belongs to the window and goes with it; it is not freed separately.
WindowRenderer::~WindowRenderer() { SDL_DestroyWindow(window_); }

void WindowRenderer::BeginFrame(Color clearColor) {
    PixmanRenderer::BeginFrame(clearColor);
    // Replaces the region instead of adding to it: the full bounds cover whatever was still
    // waiting.
    unshown_ = PixelRegion(pixelBounds());
}

void WindowRenderer::BeginFrameWithin(Color clearColor, const PixelRegion& region) {
    PixmanRenderer::BeginFrameWithin(clearColor, region);
    // Added, not assigned: an EndFrame that returned early leaves earlier changes waiting here.
    unshown_.Add(region);
}

SDL_Rect WindowRenderer::Placement(int outputWidth, int outputHeight) const {
    const Rect area = layout_.PlacementIn({float(outputWidth), float(outputHeight)});
    // Fractions are cut to whole pixels. Show takes its scale from this cut size, so the picture
    // fills exactly this rectangle.
    return {int(area.x), int(area.y), int(area.width), int(area.height)};
}

SDL_Rect WindowRenderer::Show(pixman_image_t* into, const SDL_Rect& placement, const PixelBox& box) {
    const double sx = placement.w / double(width()), sy = placement.h / double(height());
    // A frame pixel reaches the output pixels its bilinear footprint touches.
    const int x0 = std::max(placement.x, placement.x + int(std::floor((box.x0 - 1) * sx)));
    // The box grows by one frame pixel on each side, is rounded outwards and then clipped to the
    // placement. With 1920 rows shown in 960, rows 100 to 200 give floor(99 * 0.5) = 49 to
    // ceil(201 * 0.5) = 101, counted from placement.y.
    const int y0 = std::max(placement.y, placement.y + int(std::floor((box.y0 - 1) * sy)));
    const int x1 = std::min(placement.x + placement.w, placement.x + int(std::ceil((box.x1 + 1) * sx)));
    const int y1 = std::min(placement.y + placement.h, placement.y + int(std::ceil((box.y1 + 1) * sy)));
    // A placement without width or height also ends here, which keeps the divisions by sx and sy
    // below from meeting zero.
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    pixman_image_t* frame = target();
    const bool oneToOne = placement.w == width() && placement.h == height();
    // Without a transform the source position is in frame pixels: output column 100 with the
    // placement at 90 reads column 10.
    int fromX = x0 - placement.x, fromY = y0 - placement.y;
    if (!oneToOne) {
        // Output pixel centres back into the frame: the frame is scaled down (or up) as it is sent.
        pixman_f_transform_t f;
        // pixman maps output positions to source positions, so the scale is inverted and the
        // offset is in frame pixels. With placement.x 90 and sx 0.5, the pixel centre 100.5
        // becomes 201 - 180 = 21.
        pixman_f_transform_init_scale(&f, 1.0 / sx, 1.0 / sy);
        pixman_f_transform_translate(&f, nullptr, -placement.x / sx, -placement.y / sy);
        pixman_transform_t t;
        pixman_transform_from_pixman_f_transform(&t, &f);
        pixman_image_set_transform(frame, &t);
        pixman_image_set_filter(frame, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        // Bilinear reads just past the frame's edge repeat the edge pixel; otherwise transparent
        // black would bleed into the border.
        pixman_image_set_repeat(frame, PIXMAN_REPEAT_PAD);
        // With a transform set, the source position is given in output pixels and the transform
        // does the rest.
        fromX = x0, fromY = y0;
    }
    pixman_image_composite32(PIXMAN_OP_SRC, frame, nullptr, into, fromX, fromY, 0, 0, x0, y0, x1 - x0, y1 - y0);
    // These settings stay on the frame image itself, so they go back to pixman's defaults before
    // it is used again.
    pixman_image_set_transform(frame, nullptr);
    pixman_image_set_filter(frame, PIXMAN_FILTER_NEAREST, nullptr, 0);
    pixman_image_set_repeat(frame, PIXMAN_REPEAT_NONE);
    return {x0, y0, x1 - x0, y1 - y0};
}

void WindowRenderer::EndFrame() {
    FinishDrawing();
    // Asked for at each EndFrame, because a resize makes SDL's earlier surface pointer invalid.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) {
        if (!warned_) Log::Error(std::string("Cannot show the frame in the window: ") + SDL_GetError());
        warned_ = true;
        return;
    }
    // A new size moves the letterbox and brings a surface without the old picture, so changed
    // boxes alone would not do.
    if (surface->w != shownWidth_ || surface->h != shownHeight_) showAll_ = true;
    if (!showAll_ && unshown_.empty()) return;
    const SDL_Rect placement = Placement(surface->w, surface->h);
    // The surface in pixman's terms; an unusual layout is drawn in x8r8g8b8 and converted by SDL.
    const auto format = PixmanFormat(surface->format->format);
    SDL_Surface* staging = nullptr;
    if (!format) {
        // As large as the window's surface, so the same rectangles serve both.
        staging = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_XRGB8888);
        // Leaving early keeps unshown_ and showAll_, so the next EndFrame tries again.
        if (!staging) return;
    }
    SDL_Surface* drawn = staging ? staging : surface;
    // Only wraps the surface's pixels, whose memory stays SDL's; it is therefore released before
    // staging is freed.
    pixman_image_t* into = pixman_image_create_bits(format.value_or(PIXMAN_x8r8g8b8), drawn->w, drawn->h,
                                                    static_cast<std::uint32_t*>(drawn->pixels), drawn->pitch);
    if (!into) {
        if (staging) SDL_FreeSurface(staging);
        return;
    }
    std::vector<SDL_Rect> sent;
    if (showAll_) {
        // Paints the letterbox bars. The partial path needs no fill, as Show never writes outside
        // the placement.
        SDL_FillRect(drawn, nullptr, SDL_MapRGB(drawn->format, 0, 0, 0));
        Show(into, placement, pixelBounds());
        // The whole surface and not Show's rectangle, so the bars are sent too.
        sent.push_back({0, 0, surface->w, surface->h});
    } else {
        const std::vector<PixelBox> boxes =
            unshown_.boxCount() > kMostRectangles ? std::vector<PixelBox>{unshown_.extents()} : unshown_.boxes();
        for (const PixelBox& box : boxes)
            if (const SDL_Rect r = Show(into, placement, box); r.w > 0 && r.h > 0) sent.push_back(r);
    }
    pixman_image_unref(into);
    if (staging) {
        // r is a copy because SDL_BlitSurface writes the clipped rectangle back into its
        // destination argument, while sent is still needed below.
        for (SDL_Rect r : sent) SDL_BlitSurface(staging, &r, surface, &r);
        SDL_FreeSurface(staging);
    }
    // warned_ is tested last so that it silences only the log line; tested first, it would stop
    // the updates themselves.
    if (!sent.empty() && SDL_UpdateWindowSurfaceRects(window_, sent.data(), int(sent.size())) != 0 && !warned_) {
        Log::Error(std::string("Cannot show the frame in the window: ") + SDL_GetError());
        warned_ = true;
    }
    unshown_.Clear();
    showAll_ = false;
    shownWidth_ = surface->w, shownHeight_ = surface->h;
}

// The layout maps the window's pixels; SDL's events and text areas are in window points,
// which are more than one pixel each on a scaled display.
Vec2 WindowRenderer::WindowToReference(float x, float y) const {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    if (w <= 0 || h <= 0) return {};
    // On a display with two pixels to a point, x = 100 in a window 540 points wide becomes pixel
    // 200 before the layout maps it.
    return layout_.WindowToReference({float(pw), float(ph)}, {x * float(pw) / float(w), y * float(ph) / float(h)});
}

SDL_Rect WindowRenderer::ReferenceToWindow(Rect reference) const {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    // This direction divides by the pixel size, so that is the one checked for zero.
    if (pw <= 0 || ph <= 0) return {};
    const Rect r = layout_.ReferenceToWindow({float(pw), float(ph)}, reference);
    const float sx = float(w) / float(pw), sy = float(h) / float(ph);
    return SDL_Rect{int(r.x * sx), int(r.y * sy), int(r.width * sx), int(r.height * sy)};
}

}  // namespace detail

std::unique_ptr<Renderer> CreateWindowRenderer(const WindowOptions& options, SurfaceLayout layout) {
    return detail::WindowRenderer::Create(options, layout);
}

}  // namespace engine
