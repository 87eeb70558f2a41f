#include "engine/render/SdlRenderers.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/render/PixmanRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/WindowPlacement.h"

namespace engine {

void Renderer::DrawQuad(const Vec2 (&corners)[4], Color color, const Texture* texture, Rect uv) {
    const Vertex vertices[4] = {
        {corners[0], color, {uv.xMin(), uv.yMax()}},
        {corners[1], color, {uv.xMin(), uv.yMin()}},
        {corners[2], color, {uv.xMax(), uv.yMin()}},
        {corners[3], color, {uv.xMax(), uv.yMax()}},
    };
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(vertices, kIndices, texture);
}

void Renderer::FillRect(Rect rect, Color color) {
    const Vec2 corners[4] = {{rect.xMin(), rect.yMin()}, {rect.xMin(), rect.yMax()},
                             {rect.xMax(), rect.yMax()}, {rect.xMax(), rect.yMin()}};
    DrawQuad(corners, color);
}

namespace detail {
namespace {

std::vector<SdlRenderer*>& LiveRenderers() {
    static std::vector<SdlRenderer*> renderers;
    return renderers;
}

SDL_Color ToSdl(Color c) { return SDL_Color{c.R8(), c.G8(), c.B8(), c.A8()}; }

bool EnsureImageLoader() {
    static const bool ready = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    return ready;
}

}  // namespace

void ForgetTexture(std::uint64_t textureId) {
    for (SdlRenderer* renderer : LiveRenderers()) renderer->Forget(textureId);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int width, int height, Rect view)
    : renderer_(renderer), width_(width), height_(height) {
    view_ = view;
    EnsureImageLoader();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    LiveRenderers().push_back(this);
}

SdlRenderer::~SdlRenderer() { std::erase(LiveRenderers(), this); }

void SdlRenderer::ReleaseTextures() {
    for (auto& [_, entry] : uploaded_) SDL_DestroyTexture(entry.texture);
    uploaded_.clear();
}

void SdlRenderer::Forget(std::uint64_t textureId) {
    const auto it = uploaded_.find(textureId);
    if (it == uploaded_.end()) return;
    SDL_DestroyTexture(it->second.texture);
    uploaded_.erase(it);
}

SDL_Texture* SdlRenderer::Upload(const Texture& texture) {
    Uploaded& entry = uploaded_[texture.id()];
    if (entry.texture && entry.version == texture.version()) return entry.texture;
    int w = 0, h = 0;
    if (entry.texture) SDL_QueryTexture(entry.texture, nullptr, nullptr, &w, &h);
    if (entry.texture && w == texture.width() && h == texture.height()) {
        SDL_UpdateTexture(entry.texture, nullptr, texture.surface()->pixels, texture.surface()->pitch);
    } else {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry.texture = SDL_CreateTextureFromSurface(renderer_, texture.surface());
        if (!entry.texture) {
            Log::Error(std::string("Cannot upload a texture: ") + SDL_GetError());
            uploaded_.erase(texture.id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    entry.version = texture.version();
    return entry.texture;
}

void SdlRenderer::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                                const Texture* texture) {
    if (vertices.empty() || indices.empty()) return;
    SDL_Texture* sdlTexture = texture ? Upload(*texture) : nullptr;
    if (texture && !sdlTexture) return;
    const float sx = float(width_) / view_.width;
    const float sy = float(height_) / view_.height;
    scratch_.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        scratch_[i] = SDL_Vertex{{(v.position.x - view_.x) * sx, (view_.yMax() - v.position.y) * sy},
                                 ToSdl(v.color),
                                 {v.uv.x, v.uv.y}};
    }
    SDL_RenderGeometry(renderer_, sdlTexture, scratch_.data(), int(scratch_.size()), indices.data(),
                       int(indices.size()));
}

void SdlRenderer::DrawQuad(const Vec2 (&corners)[4], Color color, const Texture* texture, Rect uv) {
    const bool upright = corners[0].x == corners[1].x && corners[2].x == corners[3].x && corners[0].y == corners[3].y &&
                         corners[1].y == corners[2].y && corners[0].x < corners[3].x && corners[0].y < corners[1].y;
    if (!upright) {
        Renderer::DrawQuad(corners, color, texture, uv);
        return;
    }
    const SDL_FRect destination = ToPixels(Rect::MinMax(corners[0], corners[2]));
    if (!texture) {
        // An opaque fill needs no blending, and unblended fills are plain memory writes.
        const bool opaque = color.A8() == 255;
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, color.R8(), color.G8(), color.B8(), color.A8());
        SDL_RenderFillRectF(renderer_, &destination);
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_Texture* sdlTexture = Upload(*texture);
    if (!sdlTexture) return;
    const float tw = float(texture->width()), th = float(texture->height());
    const SDL_Rect source{int(std::lround(uv.x * tw)), int(std::lround(uv.y * th)), int(std::lround(uv.width * tw)),
                          int(std::lround(uv.height * th))};
    SDL_SetTextureColorMod(sdlTexture, color.R8(), color.G8(), color.B8());
    SDL_SetTextureAlphaMod(sdlTexture, color.A8());
    SDL_RenderCopyF(renderer_, sdlTexture, &source, &destination);
    SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTexture, 255);
}

SDL_FRect SdlRenderer::ToPixels(Rect rect) const {
    const float sx = float(width_) / view_.width;
    const float sy = float(height_) / view_.height;
    return {(rect.xMin() - view_.x) * sx, (view_.yMax() - rect.yMax()) * sy, rect.width * sx, rect.height * sy};
}

void SdlRenderer::PushClip(Rect rect) {
    SDL_FRect r = ToPixels(rect);
    if (!clips_.empty()) {
        const SDL_FRect& top = clips_.back();
        const float x0 = std::max(r.x, top.x), y0 = std::max(r.y, top.y);
        const float x1 = std::min(r.x + r.w, top.x + top.w), y1 = std::min(r.y + r.h, top.y + top.h);
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(r);
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_FRect& r = clips_.back();
    const int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
    const int x1 = int(std::ceil(r.x + r.w)), y1 = int(std::ceil(r.y + r.h));
    // A clip of no area must still clip everything: SDL takes an empty rect as "no clip".
    const SDL_Rect pixels = x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &pixels);
}

// --- Software ---

std::unique_ptr<SoftwareRenderer> SoftwareRenderer::Create(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("Cannot create the drawing surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("Cannot create the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SoftwareRenderer>(new SoftwareRenderer(surface, renderer));
}

SoftwareRenderer::SoftwareRenderer(SDL_Surface* surface, SDL_Renderer* renderer)
    : SdlRenderer(renderer, surface->w, surface->h), surface_(surface) {}

SoftwareRenderer::~SoftwareRenderer() {
    ReleaseTextures();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void SoftwareRenderer::BeginFrame(Color clearColor) {
    ++beganFrames_;
    clips_.clear();
    ApplyClip();
    SDL_SetRenderDrawColor(renderer_, clearColor.R8(), clearColor.G8(), clearColor.B8(), clearColor.A8());
    SDL_RenderClear(renderer_);
}

void SoftwareRenderer::EndFrame() { SDL_RenderFlush(renderer_); }

std::optional<PixelBuffer> SoftwareRenderer::ReadPixels() {
    SDL_RenderFlush(renderer_);
    return PixelBuffer::FromRgbaSurface(surface_);
}

// --- Window ---

namespace {
// The size asked for, or one of the surface's shape that fits the first display's usable area.
ScreenRect InitialPlacement(const WindowOptions& options, const SurfaceLayout& layout) {
    if (options.width > 0 && options.height > 0)
        return {int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), options.width, options.height};
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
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
    const ScreenRect place = InitialPlacement(options, layout);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width, place.height, SDL_WINDOW_RESIZABLE);
    if (!window) {
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    SetIcon(window, options.icon);
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        Log::Error(std::string("Cannot create the window renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                            layout.pixelWidth(), layout.pixelHeight());
    if (!target) {
        Log::Error(std::string("Cannot create the drawing target: ") + SDL_GetError());
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_SetTextureScaleMode(target, SDL_ScaleModeLinear);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    Log::Info("Window opened at " + std::to_string(w) + " x " + std::to_string(h) + " (" + SDL_GetCurrentVideoDriver() + ")");
    return std::unique_ptr<WindowRenderer>(new WindowRenderer(window, renderer, target, layout));
}

WindowRenderer::WindowRenderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* target, SurfaceLayout layout)
    : SdlRenderer(renderer, layout.pixelWidth(), layout.pixelHeight(), layout.view()),
      window_(window),
      target_(target),
      layout_(layout) {}

WindowRenderer::~WindowRenderer() {
    ReleaseTextures();
    SDL_DestroyTexture(target_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void WindowRenderer::BeginFrame(Color clearColor) {
    ++beganFrames_;
    SDL_SetRenderTarget(renderer_, target_);
    clips_.clear();
    ApplyClip();
    SDL_SetRenderDrawColor(renderer_, clearColor.R8(), clearColor.G8(), clearColor.B8(), clearColor.A8());
    SDL_RenderClear(renderer_);
}

Vec2 WindowRenderer::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {float(w), float(h)};
}

void WindowRenderer::EndFrame() {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const Rect area = layout_.PlacementIn({float(w), float(h)});
    const SDL_FRect destination{area.x, area.y, area.width, area.height};
    SDL_RenderCopyF(renderer_, target_, nullptr, &destination);
    SDL_RenderPresent(renderer_);
}

std::optional<PixelBuffer> WindowRenderer::ReadPixels() {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target_);
    PixelBuffer pixels(width_, height_);
    const bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(),
                                         pixels.width * 4) == 0;
    SDL_SetRenderTarget(renderer_, previous);
    if (!ok) {
        Log::Error(std::string("Cannot read the screen: ") + SDL_GetError());
        return std::nullopt;
    }
    return pixels;
}

Vec2 WindowRenderer::WindowToReference(float x, float y) const { return layout_.WindowToReference(WindowSize(), {x, y}); }

SDL_Rect WindowRenderer::ReferenceToWindow(Rect reference) const {
    const Rect r = layout_.ReferenceToWindow(WindowSize(), reference);
    return SDL_Rect{int(r.x), int(r.y), int(r.width), int(r.height)};
}

}  // namespace detail

std::unique_ptr<Renderer> CreateWindowRenderer(const WindowOptions& options, SurfaceLayout layout) {
    return detail::WindowRenderer::Create(options, layout);
}

std::unique_ptr<Renderer> CreateSoftwareRenderer(SurfaceLayout layout) {
    return detail::PixmanRenderer::Create(layout);
}

std::unique_ptr<Renderer> detail::CreateSdlSoftwareRenderer(int width, int height) {
    return SoftwareRenderer::Create(width, height);
}

}  // namespace engine
