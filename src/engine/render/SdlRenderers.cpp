/*
 * Draws triangles, quads and clips given in reference units (y up) through an SDL_Renderer, whose
 * pixels have y down. A draw first asks Upload for the renderer's own SDL copy of the texture,
 * which is kept by texture id and remade when the version changes, then scales and flips the
 * positions. Clips form a stack in pixels whose top is the one SDL applies. Live renderers
 * register in a shared list, so a texture being destroyed can have its copies dropped from each of
 * them. The software variant owns a surface with its SDL_Renderer, and two factory functions at
 * the end choose the backend.
 */
#include "engine/render/SdlRenderers.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/render/PixmanRenderer.h"
#include "engine/render/Texture.h"

namespace engine {

// Corners run bottom left, top left, top right, bottom right with y up, while uv has y down, so
// corner 0 takes uv.yMax(). The two triangles share the diagonal from corner 0 to corner 2.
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

// The pointers are not owned: the SdlRenderer constructor adds itself and the destructor takes
// itself out, so an entry lasts exactly as long as its renderer.
std::vector<SdlRenderer*>& LiveRenderers() {
    static std::vector<SdlRenderer*> renderers;
    return renderers;
}

SDL_Color ToSdl(Color c) { return SDL_Color{c.R8(), c.G8(), c.B8(), c.A8()}; }

bool EnsureImageLoader() {
    // The static runs IMG_Init once per process and keeps the first answer; a failure is not tried
    // again.
    static const bool ready = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    return ready;
}

}  // namespace

// Texture's destructor calls this. Any renderer that drew the texture holds a copy of its own, so
// all of them are asked.
void ForgetTexture(std::uint64_t textureId) {
    for (SdlRenderer* renderer : LiveRenderers()) renderer->Forget(textureId);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int width, int height, Rect view)
    : renderer_(renderer), width_(width), height_(height) {
    view_ = view;
    EnsureImageLoader();
    // Untextured draws take their blending from this renderer state, and SDL starts with none.
    // DrawQuad turns it off briefly and relies on BLEND being the resting value.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    LiveRenderers().push_back(this);
}

// Only leaves the list. The SDL copies are not destroyed here, so a subclass that destroys the
// SDL_Renderer calls ReleaseTextures before it does.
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

// Returns this renderer's copy of the texture, made or refreshed only when the version differs
// from the one last sent, or null on failure. The cache keeps ownership of the result.
SDL_Texture* SdlRenderer::Upload(const Texture& texture) {
    // Inserts an entry with a null texture for an id not seen before; the failure path below
    // erases it again, so the cache keeps no null copies.
    Uploaded& entry = uploaded_[texture.id()];
    if (entry.texture && entry.version == texture.version()) return entry.texture;
    // Textures keep premultiplied pixels only; SDL takes straight alpha, made for the upload.
    PixelBuffer pixels = texture.ReadPixels();
    // The surface borrows the memory of pixels instead of copying it, so it has to be freed before
    // pixels goes out of scope.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), pixels.width, pixels.height, 32,
                                                              pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    int w = 0, h = 0;
    if (entry.texture) SDL_QueryTexture(entry.texture, nullptr, nullptr, &w, &h);
    // With an unchanged size the existing SDL texture is refilled in place. A new size, or no copy
    // yet, needs a new SDL texture, because SDL cannot resize one.
    if (surface && entry.texture && w == texture.width() && h == texture.height()) {
        SDL_UpdateTexture(entry.texture, nullptr, surface->pixels, surface->pitch);
    } else {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry.texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
        if (!entry.texture) {
            Log::Error(std::string("Cannot upload a texture: ") + SDL_GetError());
            if (surface) SDL_FreeSurface(surface);
            uploaded_.erase(texture.id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    if (surface) SDL_FreeSurface(surface);
    entry.version = texture.version();
    return entry.texture;
}

void SdlRenderer::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                                const Texture* texture) {
    if (vertices.empty() || indices.empty()) return;
    SDL_Texture* sdlTexture = texture ? Upload(*texture) : nullptr;
    // A texture that cannot be uploaded draws nothing; going on with a null texture would paint
    // the shape in its plain vertex colours.
    if (texture && !sdlTexture) return;
    const float sx = float(width_) / view_.width;
    const float sy = float(height_) / view_.height;
    scratch_.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        // Y is measured down from the top of the view. With a 1080 x 1920 view at the origin on a
        // surface of the same size, the point (100, 200) lands on pixel (100, 1720).
        scratch_[i] = SDL_Vertex{{(v.position.x - view_.x) * sx, (view_.yMax() - v.position.y) * sy},
                                 ToSdl(v.color),
                                 {v.uv.x, v.uv.y}};
    }
    SDL_RenderGeometry(renderer_, sdlTexture, scratch_.data(), int(scratch_.size()), indices.data(),
                       int(indices.size()));
}

// Picks the rectangle path only when the corners are exactly axis-aligned, in the usual order and
// of positive size. Rotated, mirrored or flat quads fail the strict comparisons and go through the
// base class as triangles.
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
        // Put back at once, since later translucent fills and untextured triangles count on
        // blending being on.
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_Texture* sdlTexture = Upload(*texture);
    if (!sdlTexture) return;
    const float tw = float(texture->width()), th = float(texture->height());
    // SDL_RenderCopyF takes a source in whole texels, so uv is rounded: on a texture 64 wide, uv.x
    // 0.25 and width 0.5 give texels 16 to 48. Both uv and the source have y down, so nothing is
    // flipped.
    const SDL_Rect source{int(std::lround(uv.x * tw)), int(std::lround(uv.y * th)), int(std::lround(uv.width * tw)),
                          int(std::lround(uv.height * th))};
    SDL_SetTextureColorMod(sdlTexture, color.R8(), color.G8(), color.B8());
    SDL_SetTextureAlphaMod(sdlTexture, color.A8());
    SDL_RenderCopyF(renderer_, sdlTexture, &source, &destination);
    // Modulation is state of the cached copy, not of one draw, so it goes back to neutral for the
    // next use.
    SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTexture, 255);
}

// The rectangle's top edge in reference space, yMax, becomes the pixel y. At one pixel per unit on
// a 1920-high view, {100, 200, 300, 50} becomes {100, 1670, 300, 50}.
SDL_FRect SdlRenderer::ToPixels(Rect rect) const {
    const float sx = float(width_) / view_.width;
    const float sy = float(height_) / view_.height;
    return {(rect.xMin() - view_.x) * sx, (view_.yMax() - rect.yMax()) * sy, rect.width * sx, rect.height * sy};
}

// Stores the intersection with the clip already on top, so an inner clip can never show more than
// the outer one and PopClip only has to uncover the previous entry.
void SdlRenderer::PushClip(Rect rect) {
    SDL_FRect r = ToPixels(rect);
    if (!clips_.empty()) {
        const SDL_FRect& top = clips_.back();
        const float x0 = std::max(r.x, top.x), y0 = std::max(r.y, top.y);
        const float x1 = std::min(r.x + r.w, top.x + top.w), y1 = std::min(r.y + r.h, top.y + top.h);
        // Rectangles that do not meet give a negative extent, held at zero: spans 0..100 and
        // 150..200 give x0 = 150 and x1 = 100, hence width 0.
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(r);
    ApplyClip();
}

void SdlRenderer::PopClip() {
    // A pop without a push leaves the stack empty, and ApplyClip then turns clipping off.
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_FRect& r = clips_.back();
    // Rounded outwards so that partly covered edge pixels stay visible: a span from 10.4 to 20.2
    // becomes pixels 10 to 21.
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
        // The SDL renderer draws into the surface but does not own it, so it is freed here by
        // hand; on success SoftwareRenderer takes over both.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SoftwareRenderer>(new SoftwareRenderer(surface, renderer));
}

SoftwareRenderer::SoftwareRenderer(SDL_Surface* surface, SDL_Renderer* renderer)
    : SdlRenderer(renderer, surface->w, surface->h), surface_(surface) {}

// The order matters: the textures belong to the renderer, and the renderer points into the
// surface, so each goes before what it depends on.
SoftwareRenderer::~SoftwareRenderer() {
    ReleaseTextures();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void SoftwareRenderer::BeginFrame(Color clearColor) {
    ++beganFrames_;
    // A clip left pushed in the last frame must not cut into this one.
    clips_.clear();
    ApplyClip();
    SDL_SetRenderDrawColor(renderer_, clearColor.R8(), clearColor.G8(), clearColor.B8(), clearColor.A8());
    SDL_RenderClear(renderer_);
}

// SDL may queue draw commands; the flush is what makes sure they have reached the surface.
void SoftwareRenderer::EndFrame() { SDL_RenderFlush(renderer_); }

std::optional<PixelBuffer> SoftwareRenderer::ReadPixels() {
    // Allows reading in the middle of a frame too: queued draws are carried out before the surface
    // is copied.
    SDL_RenderFlush(renderer_);
    return PixelBuffer::FromRgbaSurface(surface_);
}

}  // namespace detail

// Gives the pixman compositor, not the SoftwareRenderer class above; that one comes from
// CreateSdlSoftwareRenderer.
std::unique_ptr<Renderer> CreateSoftwareRenderer(SurfaceLayout layout) {
    return detail::PixmanRenderer::Create(layout);
}

std::unique_ptr<Renderer> detail::CreateSdlSoftwareRenderer(int width, int height) {
    return SoftwareRenderer::Create(width, height);
}

}  // namespace engine
