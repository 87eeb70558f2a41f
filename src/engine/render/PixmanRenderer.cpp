#include "engine/render/PixmanRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/Log.h"
#include "engine/render/Premultiplied.h"
#include "engine/render/Texture.h"

namespace engine::detail {
namespace {

// Tinted copies kept at most (pictures drawn in a colour other than white).
constexpr std::size_t kTintBudget = 8u << 20;
// Scaled copies kept at most: what stands still on screen is not drawn again anyway, so
// these serve the pictures redrawn in place (under moving ones, and whole frames).
constexpr std::size_t kScaledBudget = 16u << 20;

std::vector<PixmanRenderer*>& LivePixmanRenderers() {
    static std::vector<PixmanRenderer*> renderers;
    return renderers;
}

float Unit(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Premultiplied, as pixman takes colours.
pixman_color_t ToPixman(Color c) {
    const float a = Unit(c.a);
    const auto channel = [a](float v) { return std::uint16_t(std::lround(Unit(v) * a * 65535.0f)); };
    return pixman_color_t{channel(c.r), channel(c.g), channel(c.b), std::uint16_t(std::lround(a * 65535.0f))};
}

struct ImageRef {
    pixman_image_t* image;
    explicit ImageRef(pixman_image_t* i) : image(i) {}
    ~ImageRef() {
        if (image) pixman_image_unref(image);
    }
    ImageRef(const ImageRef&) = delete;
    ImageRef& operator=(const ImageRef&) = delete;
};

pixman_image_t* Solid(Color c) {
    const pixman_color_t colour = ToPixman(c);
    return pixman_image_create_solid_fill(&colour);
}

bool NearlyWhite(Color c) { return c.R8() == 255 && c.G8() == 255 && c.B8() == 255; }

std::uint32_t Rgba8(Color c) {
    return std::uint32_t(c.R8()) << 24 | std::uint32_t(c.G8()) << 16 | std::uint32_t(c.B8()) << 8 | c.A8();
}

int PixelEdge(float v) { return int(std::ceil(v - 0.5f)); }

// The affine map taking three target points to three picture points (nothing when the
// triangle has no area).
std::optional<std::array<double, 6>> AffineThrough(const Vec2 (&p)[3], const Vec2 (&q)[3]) {
    const double x0 = p[0].x, y0 = p[0].y, x1 = p[1].x, y1 = p[1].y, x2 = p[2].x, y2 = p[2].y;
    const double det = x0 * (y1 - y2) + x1 * (y2 - y0) + x2 * (y0 - y1);
    if (std::abs(det) < 1e-9) return std::nullopt;
    std::array<double, 6> m{};
    for (int row = 0; row < 2; ++row) {
        const double q0 = row ? q[0].y : q[0].x, q1 = row ? q[1].y : q[1].x, q2 = row ? q[2].y : q[2].x;
        m[row * 3 + 0] = (q0 * (y1 - y2) + q1 * (y2 - y0) + q2 * (y0 - y1)) / det;
        m[row * 3 + 1] = (q0 * (x2 - x1) + q1 * (x0 - x2) + q2 * (x1 - x0)) / det;
        m[row * 3 + 2] = (q0 * (x1 * y2 - x2 * y1) + q1 * (x2 * y0 - x0 * y2) + q2 * (x0 * y1 - x1 * y0)) / det;
    }
    return m;
}

}  // namespace

PixmanRenderer::Sampling PixmanRenderer::Sampling::Affine(const double (&m)[2][3]) {
    pixman_f_transform_t f;
    f.m[0][0] = m[0][0], f.m[0][1] = m[0][1], f.m[0][2] = m[0][2];
    f.m[1][0] = m[1][0], f.m[1][1] = m[1][1], f.m[1][2] = m[1][2];
    f.m[2][0] = 0, f.m[2][1] = 0, f.m[2][2] = 1;
    Sampling sampling;
    if (!pixman_transform_from_pixman_f_transform(&sampling.t, &f)) pixman_transform_init_identity(&sampling.t);
    return sampling;
}

namespace {

// Where the picture is read for the box's top-left pixel. A sampling that only moves by
// whole pixels reads the picture as it is, with no transform: pixman's quickest paths
// (bilinear sampling at pixel centres is the same reading).
struct Origin {
    int x, y;
};
Origin SetSampling(pixman_image_t* image, const pixman_transform_t& t, int x, int y) {
    const auto& m = t.matrix;
    const bool shift = m[0][0] == pixman_fixed_1 && m[1][1] == pixman_fixed_1 && m[0][1] == 0 && m[1][0] == 0 &&
                       (m[0][2] & 0xffff) == 0 && (m[1][2] & 0xffff) == 0;
    // Edges clamp, as a GPU sampler does, rather than fading into transparency.
    pixman_image_set_repeat(image, PIXMAN_REPEAT_PAD);
    if (shift) {
        pixman_image_set_transform(image, nullptr);
        pixman_image_set_filter(image, PIXMAN_FILTER_NEAREST, nullptr, 0);
        return {x + pixman_fixed_to_int(m[0][2]), y + pixman_fixed_to_int(m[1][2])};
    }
    pixman_image_set_transform(image, &t);
    pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    return {x, y};
}

// The one pixel value every sample of a sampling reads over these pixels, when all read the
// same (a panel's plain middle stretched over its inside); nothing otherwise, or when more
// than a few pixels would have to be looked at.
std::optional<std::uint32_t> UniformUnder(const Texture& texture, const pixman_transform_t& t, int x0, int y0, int x1,
                                          int y1) {
    const auto& m = t.matrix;
    if (m[0][1] != 0 || m[1][0] != 0 || m[0][0] <= 0 || m[1][1] <= 0 || texture.width() == 0 || texture.height() == 0)
        return std::nullopt;
    // Bilinear taps of the first and last sample on each axis, a pixel wider for rounding.
    const auto taps = [](pixman_fixed_t scale, pixman_fixed_t offset, int from, int to, int size) {
        const double first = pixman_fixed_to_double(scale) * (from + 0.5) + pixman_fixed_to_double(offset);
        const double last = pixman_fixed_to_double(scale) * (to - 0.5) + pixman_fixed_to_double(offset);
        return std::pair{std::clamp(int(std::floor(first - 0.5)) - 1, 0, size - 1),
                         std::clamp(int(std::floor(last - 0.5)) + 2, 0, size - 1)};
    };
    const auto [u0, u1] = taps(m[0][0], m[0][2], x0, x1, texture.width());
    const auto [v0, v1] = taps(m[1][1], m[1][2], y0, y1, texture.height());
    if ((u1 - u0 + 1) * (v1 - v0 + 1) > 1024) return std::nullopt;
    pixman_image_t* image = texture.image();
    const auto* bits = reinterpret_cast<const std::uint8_t*>(pixman_image_get_data(image));
    const int stride = pixman_image_get_stride(image);
    const std::uint32_t first = reinterpret_cast<const std::uint32_t*>(bits + std::size_t(v0) * std::size_t(stride))[u0];
    for (int v = v0; v <= v1; ++v) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(bits + std::size_t(v) * std::size_t(stride));
        for (int u = u0; u <= u1; ++u)
            if (row[u] != first) return std::nullopt;
    }
    return first;
}

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

}  // namespace

// Two triangles (a, b, c) and (a, c, d), as a quad is split, that make a convex quad.
std::optional<std::array<Vec2, 4>> PixmanRenderer::ConvexQuad(std::span<const Triangle> triangles) {
    if (triangles.size() != 2 || !(triangles[0].a == triangles[1].a) || !(triangles[0].c == triangles[1].b))
        return std::nullopt;
    const std::array<Vec2, 4> q{triangles[0].a, triangles[0].b, triangles[0].c, triangles[1].c};
    bool positive = false, negative = false;
    for (int i = 0; i < 4; ++i) {
        const float turn = Cross(q[std::size_t(i)], q[std::size_t((i + 1) % 4)], q[std::size_t((i + 2) % 4)]);
        positive = positive || turn > 0;
        negative = negative || turn < 0;
    }
    if (positive == negative) return std::nullopt;   // bent, or no area
    return q;
}

void ForgetPixmanTexture(std::uint64_t textureId) {
    for (PixmanRenderer* renderer : LivePixmanRenderers()) renderer->Forget(textureId);
}

pixman_image_t* PixmanRenderer::CreateTarget(int width, int height) {
    // Fills take 16-bit rectangles.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Log::Error("Cannot create a drawing surface of " + std::to_string(width) + " x " + std::to_string(height));
        return nullptr;
    }
    pixman_image_t* target = CreateImage(PIXMAN_a8r8g8b8, width, height, width * 4);
    if (!target) Log::Error("Cannot create the drawing surface of " + std::to_string(width) + " x " + std::to_string(height));
    return target;
}

std::unique_ptr<PixmanRenderer> PixmanRenderer::Create(SurfaceLayout layout) {
    const int width = layout.pixelWidth(), height = layout.pixelHeight();
    pixman_image_t* target = CreateTarget(width, height);
    if (!target) return nullptr;
    return std::unique_ptr<PixmanRenderer>(new PixmanRenderer(target, width, height, layout.view()));
}

PixmanRenderer::PixmanRenderer(pixman_image_t* target, int width, int height, Rect view)
    : target_(target), width_(width), height_(height) {
    view_ = view;
    LivePixmanRenderers().push_back(this);
}

PixmanRenderer::~PixmanRenderer() {
    std::erase(LivePixmanRenderers(), this);
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (sdlSurface_) SDL_FreeSurface(sdlSurface_);
    for (auto& [_, entry] : tinted_) pixman_image_unref(entry.image);
    for (auto& [_, entry] : scaled_) pixman_image_unref(entry.image);
    pixman_image_unref(target_);
}

void PixmanRenderer::DropCopy(std::uint64_t textureId) {
    if (auto it = copies_.find(textureId); it != copies_.end() && --it->second <= 0) copies_.erase(it);
}

void PixmanRenderer::Forget(std::uint64_t textureId) {
    // Most textures (rendered text above all) never get a copy: nothing to look for.
    if (copies_.erase(textureId) == 0) return;
    for (auto it = tintOrder_.begin(); it != tintOrder_.end();) {
        if (it->id != textureId) {
            ++it;
            continue;
        }
        auto entry = tinted_.find(*it);
        pixman_image_unref(entry->second.image);
        tintBytes_ -= entry->second.bytes;
        tinted_.erase(entry);
        it = tintOrder_.erase(it);
    }
    for (auto it = scaledOrder_.begin(); it != scaledOrder_.end();) {
        if (it->id != textureId) {
            ++it;
            continue;
        }
        auto entry = scaled_.find(*it);
        pixman_image_unref(entry->second.image);
        scaledBytes_ -= entry->second.bytes;
        scaled_.erase(entry);
        it = scaledOrder_.erase(it);
    }
}

void PixmanRenderer::StartFrame(Color clearColor) {
    FlushSdl();
    ++beganFrames_;
    clips_.clear();
    clearPending_ = true;
    clearColor_ = clearColor;
    std::swap(seenLastFrame_, seenThisFrame_);
    seenThisFrame_.clear();
}

void PixmanRenderer::BeginFrame(Color clearColor) {
    StartFrame(clearColor);
    if (limited_) pixman_image_set_clip_region32(target_, nullptr);
    limited_ = false;
}

// pixman holds every composite and fill to the target's clip region, the clear included.
void PixmanRenderer::BeginFrameWithin(Color clearColor, const PixelRegion& region) {
    StartFrame(clearColor);
    pixman_image_set_clip_region32(target_, const_cast<pixman_region32_t*>(region.native()));
    limited_ = true;
}

void PixmanRenderer::HoldTo(const PixelRegion* region) {
    // The clear and what SDL queued belong to the region held so far.
    ClearIfPending();
    pixman_image_set_clip_region32(target_, region ? const_cast<pixman_region32_t*>(region->native()) : nullptr);
    limited_ = region != nullptr;
}

pixman_image_t* PixmanRenderer::ScaledCopy(const ScaleKey& key, pixman_image_t* source, bool white,
                                           const Sampling& sampling) {
    if (auto it = scaled_.find(key); it != scaled_.end()) {
        scaledOrder_.splice(scaledOrder_.begin(), scaledOrder_, it->second.position);
        return it->second.image;
    }
    if (!seenLastFrame_.count(key)) {
        seenThisFrame_.insert(key);
        return nullptr;
    }
    const int stride = white ? (key.w + 3) & ~3 : key.w * 4;
    pixman_image_t* copy = CreateImage(white ? PIXMAN_a8 : PIXMAN_a8r8g8b8, key.w, key.h, stride);
    if (!copy) return nullptr;
    const Origin from = SetSampling(source, sampling.t, 0, 0);
    pixman_image_composite32(PIXMAN_OP_SRC, source, nullptr, copy, from.x, from.y, 0, 0, 0, 0, key.w, key.h);
    const std::size_t bytes = std::size_t(stride) * std::size_t(key.h);
    scaledOrder_.push_front(key);
    scaled_.emplace(key, ScaledEntry{copy, bytes, scaledOrder_.begin()});
    ++copies_[key.id];
    scaledBytes_ += bytes;
    while (scaledBytes_ > kScaledBudget && scaledOrder_.size() > 1) {
        auto last = scaled_.find(scaledOrder_.back());
        pixman_image_unref(last->second.image);
        scaledBytes_ -= last->second.bytes;
        DropCopy(last->first.id);
        scaled_.erase(last);
        scaledOrder_.pop_back();
    }
    return copy;
}

SDL_Renderer* PixmanRenderer::sdl() const {
    ClearIfPending();
    if (!sdlRenderer_) {
        // pixman's a8r8g8b8 is SDL's ARGB8888; the surface shares the pixels.
        sdlSurface_ = SDL_CreateRGBSurfaceWithFormatFrom(pixman_image_get_data(target_), width_, height_, 32,
                                                         pixman_image_get_stride(target_), SDL_PIXELFORMAT_ARGB8888);
        sdlRenderer_ = sdlSurface_ ? SDL_CreateSoftwareRenderer(sdlSurface_) : nullptr;
        if (!sdlRenderer_) {
            Log::Error(std::string("Cannot draw on the surface with SDL: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetRenderDrawBlendMode(sdlRenderer_, SDL_BLENDMODE_BLEND);
    }
    if (clips_.empty()) {
        SDL_RenderSetClipRect(sdlRenderer_, nullptr);
    } else {
        const Box& b = clips_.back();
        // SDL takes an empty rectangle for "no clip": one off the surface clips everything.
        const SDL_Rect r = b.empty() ? SDL_Rect{-2, -2, 1, 1} : SDL_Rect{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
        SDL_RenderSetClipRect(sdlRenderer_, &r);
    }
    sdlPending_ = true;
    return sdlRenderer_;
}

void PixmanRenderer::FlushSdl() const {
    if (!sdlPending_) return;
    sdlPending_ = false;
    SDL_RenderFlush(sdlRenderer_);
}

void PixmanRenderer::ClearIfPending() const {
    FlushSdl();
    if (!clearPending_) return;
    clearPending_ = false;
    const pixman_color_t colour = ToPixman(clearColor_);
    const pixman_rectangle16_t all{0, 0, std::uint16_t(width_), std::uint16_t(height_)};
    pixman_image_fill_rectangles(PIXMAN_OP_SRC, target_, &colour, 1, &all);
}

std::optional<PixelBuffer> PixmanRenderer::ReadPixels() {
    ClearIfPending();
    return Unpremultiply(target_);
}

pixman_image_t* PixmanRenderer::Tinted(const Texture& texture, Color tint) {
    const TintKey key{texture.id(), texture.version(), Rgba8(tint)};
    if (auto it = tinted_.find(key); it != tinted_.end()) {
        tintOrder_.splice(tintOrder_.begin(), tintOrder_, it->second.position);
        return it->second.image;
    }
    pixman_image_t* picture = texture.image();
    const int w = pixman_image_get_width(picture), h = pixman_image_get_height(picture);
    pixman_image_t* image = CreateImage(PIXMAN_a8r8g8b8, w, h, w * 4);
    if (!image) return nullptr;
    // Multiplying premultiplied channels by the premultiplied tint keeps them premultiplied.
    const std::uint32_t tr = std::uint32_t(std::lround(Unit(tint.r) * Unit(tint.a) * 256.0f));
    const std::uint32_t tg = std::uint32_t(std::lround(Unit(tint.g) * Unit(tint.a) * 256.0f));
    const std::uint32_t tb = std::uint32_t(std::lround(Unit(tint.b) * Unit(tint.a) * 256.0f));
    const std::uint32_t ta = std::uint32_t(std::lround(Unit(tint.a) * 256.0f));
    const bool opaqueSource = texture.kind() == Texture::Kind::Opaque;
    const auto* in = pixman_image_get_data(picture);
    auto* out = pixman_image_get_data(image);
    for (std::size_t i = 0, n = std::size_t(w) * std::size_t(h); i < n; ++i) {
        const std::uint32_t p = in[i];
        const std::uint32_t a = opaqueSource ? 255 : p >> 24;
        out[i] = (a * ta >> 8) << 24 | (((p >> 16) & 0xff) * tr >> 8) << 16 | (((p >> 8) & 0xff) * tg >> 8) << 8 |
                 ((p & 0xff) * tb >> 8);
    }
    const std::size_t bytes = std::size_t(w) * std::size_t(h) * 4;
    tintOrder_.push_front(key);
    tinted_.emplace(key, TintEntry{image, bytes, tintOrder_.begin()});
    ++copies_[key.id];
    tintBytes_ += bytes;
    while (tintBytes_ > kTintBudget && tintOrder_.size() > 1) {
        auto last = tinted_.find(tintOrder_.back());
        pixman_image_unref(last->second.image);
        tintBytes_ -= last->second.bytes;
        DropCopy(last->first.id);
        tinted_.erase(last);
        tintOrder_.pop_back();
    }
    return image;
}

Vec2 PixmanRenderer::ToPixels(Vec2 p) const {
    return {(p.x - view_.x) * float(width_) / view_.width, (view_.yMax() - p.y) * float(height_) / view_.height};
}

PixmanRenderer::Box PixmanRenderer::ClipBox(Rect rect, const Box& within) const {
    const Vec2 topLeft = ToPixels({rect.xMin(), rect.yMax()});
    const Vec2 bottomRight = ToPixels({rect.xMax(), rect.yMin()});
    // Every pixel the clip touches stays drawable.
    const Box box = Box{int(std::floor(topLeft.x)), int(std::floor(topLeft.y)), int(std::ceil(bottomRight.x)),
                        int(std::ceil(bottomRight.y))}
                        .Intersect(within);
    return box.empty() ? Box{} : box;
}

PixmanRenderer::Box PixmanRenderer::Clipped(Box box) const {
    Box limit{0, 0, width_, height_};
    if (!clips_.empty()) limit = clips_.back();
    return {std::max(box.x0, limit.x0), std::max(box.y0, limit.y0), std::min(box.x1, limit.x1), std::min(box.y1, limit.y1)};
}

void PixmanRenderer::PushClip(Rect rect) { clips_.push_back(ClipBox(rect, Clipped({0, 0, width_, height_}))); }

bool PixmanRenderer::ClipsAway(Rect bounds) const { return ClipBox(bounds, Clipped({0, 0, width_, height_})).empty(); }

void PixmanRenderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void PixmanRenderer::CompositePicture(const Picture& picture, const Texture& texture, Color tint,
                                      const Sampling& sampling, const Box& box, pixman_image_t* coverage) {
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    if (picture.white) {
        // Coverage only: the tint is the colour, the picture its alpha.
        const Origin from = SetSampling(picture.image, sampling.t, box.x0, box.y0);
        ImageRef colour(Solid(tint));
        if (coverage) {
            pixman_image_composite32(PIXMAN_OP_IN, picture.image, nullptr, coverage, from.x, from.y, 0, 0, 0, 0, w, h);
            pixman_image_composite32(PIXMAN_OP_OVER, colour.image, coverage, target_, 0, 0, 0, 0, box.x0, box.y0, w, h);
        } else {
            pixman_image_composite32(PIXMAN_OP_OVER, colour.image, picture.image, target_, 0, 0, from.x, from.y, box.x0,
                                     box.y0, w, h);
        }
        return;
    }
    pixman_image_t* source = picture.image;
    float alpha = Unit(tint.a);
    if (!NearlyWhite(tint)) {
        source = Tinted(texture, tint);
        alpha = 1.0f;
        if (!source) return;
    }
    const Origin from = SetSampling(source, sampling.t, box.x0, box.y0);
    pixman_image_t* mask = coverage;
    ImageRef alphaMask(alpha < 1.0f ? Solid(Color(0, 0, 0, 1).WithAlpha(alpha)) : nullptr);
    if (alphaMask.image) {
        if (coverage)
            pixman_image_composite32(PIXMAN_OP_IN, alphaMask.image, nullptr, coverage, 0, 0, 0, 0, 0, 0, w, h);
        else
            mask = alphaMask.image;
    }
    const int maskX = coverage ? 0 : box.x0, maskY = coverage ? 0 : box.y0;
    pixman_image_composite32(PIXMAN_OP_OVER, source, mask, target_, from.x, from.y, maskX, maskY, box.x0, box.y0, w, h);
}

bool PixmanRenderer::Upright(const Vec2 (&corners)[4]) {
    return corners[0].x == corners[1].x && corners[2].x == corners[3].x && corners[0].y == corners[3].y &&
           corners[1].y == corners[2].y && corners[0].x < corners[3].x && corners[0].y < corners[1].y;
}

PixmanRenderer::UprightQuad PixmanRenderer::Place(const Vec2 (&corners)[4]) const {
    UprightQuad q;
    q.topLeft = ToPixels(corners[1]);
    q.bottomRight = ToPixels(corners[3]);
    // A pixel is covered when its centre is.
    q.whole = {PixelEdge(q.topLeft.x), PixelEdge(q.topLeft.y), PixelEdge(q.bottomRight.x), PixelEdge(q.bottomRight.y)};
    return q;
}

void PixmanRenderer::DrawQuad(const Vec2 (&corners)[4], Color color, const Texture* texture, Rect uv) {
    if (!Upright(corners)) {
        Renderer::DrawQuad(corners, color, texture, uv);
        return;
    }
    if (color.a <= 0.0f) return;
    const auto [topLeft, bottomRight, whole] = Place(corners);
    const Box box = Clipped(whole);
    if (box.empty()) return;
    if (!texture || texture->solid()) {
        const pixman_color_t colour = ToPixman(color);
        // An opaque backdrop over the whole target makes the clear needless.
        if (colour.alpha == 0xffff && box.x0 == 0 && box.y0 == 0 && box.x1 == width_ && box.y1 == height_)
            clearPending_ = false;
        ClearIfPending();
        const pixman_rectangle16_t rect{std::int16_t(box.x0), std::int16_t(box.y0), std::uint16_t(box.x1 - box.x0),
                                        std::uint16_t(box.y1 - box.y0)};
        // An opaque fill needs no blending: it becomes a plain memory fill.
        pixman_image_fill_rectangles(colour.alpha == 0xffff ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, target_, &colour, 1, &rect);
        return;
    }
    ClearIfPending();
    const bool white = texture->kind() == Texture::Kind::Coverage;
    const double tw = texture->width(), th = texture->height();
    const double dw = double(bottomRight.x) - topLeft.x, dh = double(bottomRight.y) - topLeft.y;
    const double sx = uv.width * tw / dw, sy = uv.height * th / dh;
    const Sampling sampling = Sampling::Affine({{sx, 0, uv.x * tw - topLeft.x * sx}, {0, sy, uv.y * th - topLeft.y * sy}});
    const int w = whole.x1 - whole.x0, h = whole.y1 - whole.y0;
    // One colour stretched (a panel's inside) is a fill: no scaled copy, no sampling.
    if (!white && NearlyWhite(color) && Unit(color.a) >= 1.0f) {
        if (const auto pixel = UniformUnder(*texture, sampling.t, whole.x0, whole.y0, whole.x1, whole.y1)) {
            const std::uint16_t a = texture->kind() == Texture::Kind::Opaque ? 0xff : std::uint16_t(*pixel >> 24);
            const auto channel = [&](int shift) { return std::uint16_t(((*pixel >> shift) & 0xff) * 257); };
            const pixman_color_t colour{channel(16), channel(8), channel(0), std::uint16_t(a * 257)};
            const pixman_rectangle16_t rect{std::int16_t(box.x0), std::int16_t(box.y0), std::uint16_t(box.x1 - box.x0),
                                            std::uint16_t(box.y1 - box.y0)};
            pixman_image_fill_rectangles(a == 0xff ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, target_, &colour, 1, &rect);
            return;
        }
    }
    // The copy's pixel (0, 0) samples where the target's pixel (x0, y0) does, to the last
    // bit of pixman's fixed point, so a copy draws exactly what sampling anew would.
    const auto& m = sampling.t.matrix;
    const std::int64_t copyX = m[0][2] + std::int64_t(m[0][0]) * whole.x0, copyY = m[1][2] + std::int64_t(m[1][1]) * whole.y0;
    const bool representable = copyX == std::int32_t(copyX) && copyY == std::int32_t(copyY);
    if (m[0][1] == 0 && m[1][0] == 0 && (m[0][0] != pixman_fixed_1 || m[1][1] != pixman_fixed_1) && representable &&
        w <= 4096 && h <= 4096) {
        const bool tinted = !white && !NearlyWhite(color);
        pixman_image_t* source = tinted ? Tinted(*texture, color) : texture->image();
        if (!source) return;
        Sampling copySampling = sampling;
        copySampling.t.matrix[0][2] = pixman_fixed_t(copyX);
        copySampling.t.matrix[1][2] = pixman_fixed_t(copyY);
        const ScaleKey key{texture->id(), texture->version(), tinted ? Rgba8(color) : 0u, w, h,
                           m[0][0], m[1][1], pixman_fixed_t(copyX), pixman_fixed_t(copyY)};
        if (pixman_image_t* copy = ScaledCopy(key, source, white, copySampling)) {
            const Picture scaled{copy, white};
            const Sampling oneToOne = Sampling::Affine({{1, 0, -double(whole.x0)}, {0, 1, -double(whole.y0)}});
            CompositePicture(scaled, *texture, tinted ? Color::white() : color, oneToOne, box, nullptr);
            return;
        }
    }
    CompositePicture({texture->image(), white}, *texture, color, sampling, box, nullptr);
}

// --- Reach: what the drawing above does to which pixels ---

PixelBox PixmanRenderer::ClipReach(Rect rect, const PixelBox& within) const { return ClipBox(rect, within); }

PixmanRenderer::Reach PixmanRenderer::QuadReach(const Vec2 (&corners)[4], Color color, const Texture* texture, Rect uv,
                                                const PixelBox& clip) const {
    if (!Upright(corners)) {
        const Vertex vertices[4] = {{corners[0], color, {}}, {corners[1], color, {}}, {corners[2], color, {}},
                                    {corners[3], color, {}}};
        static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
        return TrianglesReach(vertices, kIndices, clip);
    }
    if (color.a <= 0.0f) return {};
    const auto [topLeft, bottomRight, whole] = Place(corners);
    const Box touched = whole.Intersect(clip);
    if (touched.empty()) return {};
    if (!texture || texture->solid()) return {touched, ToPixman(color).alpha == 0xffff ? touched : Box{}};
    if (Unit(color.a) < 1.0f || texture->kind() == Texture::Kind::Coverage) return {touched, {}};
    const PixelBox texels = texture->opaqueArea();
    if (texels.empty()) return {touched, {}};
    // A pixel is opaque when both bilinear taps on each axis are opaque texels. Its sample
    // sits at s * (pixel + 0.5) + c; a scaled copy samples up to 1/16 pixel off that.
    const double tw = texture->width(), th = texture->height();
    const double sx = uv.width * tw / (double(bottomRight.x) - topLeft.x);
    const double sy = uv.height * th / (double(bottomRight.y) - topLeft.y);
    if (!(sx > 0) || !(sy > 0)) return {touched, {}};
    const auto span = [](double s, double c, int first, int end, int size, int lo, int hi) {
        const double margin = s / 16 + 1.0 / 256;
        const int from = first > 0 ? int(std::ceil((first + 0.5 + margin - c) / s - 0.5)) : lo;
        const int to = end < size ? int(std::ceil((end - 0.5 - margin - c) / s - 0.5)) : hi;
        return std::pair{std::max(from, lo), std::min(to, hi)};
    };
    const auto [x0, x1] = span(sx, uv.x * tw - topLeft.x * sx, texels.x0, texels.x1, texture->width(), touched.x0, touched.x1);
    const auto [y0, y1] = span(sy, uv.y * th - topLeft.y * sy, texels.y0, texels.y1, texture->height(), touched.y0, touched.y1);
    const Box opaque{x0, y0, x1, y1};
    return {touched, opaque.empty() ? Box{} : opaque};
}

PixmanRenderer::Reach PixmanRenderer::TrianglesReach(std::span<const Vertex> vertices, std::span<const int> indices,
                                                     const PixelBox& clip) const {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const int index : indices) {
        if (index < 0 || std::size_t(index) >= vertices.size()) continue;
        const Vec2 p = ToPixels(vertices[std::size_t(index)].position);
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    if (!(x1 >= x0) || !(y1 >= y0)) return {};
    const auto edge = [](float v, bool up) {
        const float limit = 1 << 24;
        return int(std::clamp(up ? std::ceil(v) : std::floor(v), -limit, limit));
    };
    const Box touched = Box{edge(x0, false), edge(y0, false), edge(x1, true), edge(y1, true)}.Intersect(clip);
    return {touched.empty() ? Box{} : touched, {}};
}

void PixmanRenderer::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                                   const Texture* texture) {
    if (vertices.empty() || indices.size() < 3) return;
    ClearIfPending();
    // A plain white picture tints to a plain colour.
    if (texture && texture->solid()) texture = nullptr;
    const float tw = texture ? float(texture->width()) : 0.0f, th = texture ? float(texture->height()) : 0.0f;

    // Consecutive triangles of one colour and one picture mapping (the halves of a quad,
    // the pieces of a fill) share one coverage mask.
    triangles_.clear();
    Color batchColour;
    std::array<double, 6> batchMap{};
    float bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
    const auto flush = [&] {
        if (triangles_.empty()) return;
        const Box bounds = Clipped({int(std::floor(bx0)), int(std::floor(by0)), int(std::ceil(bx1)), int(std::ceil(by1))});
        if (!bounds.empty()) {
            const Sampling sampling =
                Sampling::Affine({{batchMap[0], batchMap[1], batchMap[2]}, {batchMap[3], batchMap[4], batchMap[5]}});
            FillTriangles(triangles_, bounds, batchColour, texture, texture ? &sampling : nullptr);
        }
        triangles_.clear();
    };
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        Vec2 p[3], q[3];
        Color colour{0, 0, 0, 0};
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            const int index = indices[t + std::size_t(k)];
            if (index < 0 || std::size_t(index) >= vertices.size()) {
                valid = false;
                break;
            }
            const Vertex& v = vertices[std::size_t(index)];
            p[k] = ToPixels(v.position);
            q[k] = {v.uv.x * tw, v.uv.y * th};
            // Colours are per triangle here; the widgets give one colour per mesh.
            colour = {colour.r + v.color.r / 3, colour.g + v.color.g / 3, colour.b + v.color.b / 3, colour.a + v.color.a / 3};
        }
        if (!valid || colour.a <= 0.0f) continue;
        if (vertices[std::size_t(indices[t])].color == vertices[std::size_t(indices[t + 1])].color &&
            vertices[std::size_t(indices[t])].color == vertices[std::size_t(indices[t + 2])].color)
            colour = vertices[std::size_t(indices[t])].color;
        std::array<double, 6> map{};
        if (texture) {
            const auto affine = AffineThrough(p, q);
            if (!affine) continue;
            map = *affine;
        }
        bool same = !triangles_.empty() && colour == batchColour;
        for (int i = 0; same && i < 6; ++i) same = std::abs(map[std::size_t(i)] - batchMap[std::size_t(i)]) < 1e-4;
        if (!same) {
            flush();
            batchColour = colour;
            batchMap = map;
            bx0 = bx1 = p[0].x;
            by0 = by1 = p[0].y;
        }
        for (const Vec2& point : p) {
            bx0 = std::min(bx0, point.x), bx1 = std::max(bx1, point.x);
            by0 = std::min(by0, point.y), by1 = std::max(by1, point.y);
        }
        triangles_.push_back({p[0], p[1], p[2]});
    }
    flush();
}

void PixmanRenderer::FillTriangles(std::span<const Triangle> triangles, const Box& bounds, Color color,
                                   const Texture* texture, const Sampling* sampling) {
    const int w = bounds.x1 - bounds.x0, h = bounds.y1 - bounds.y0;
    const int stride = (w + 3) & ~3;
    coverage_.Reset(bounds.x0, bounds.y0, w, h);
    if (const auto quad = ConvexQuad(triangles)) coverage_.AddConvex(*quad);
    else
        for (const Triangle& t : triangles) coverage_.AddTriangle(t.a, t.b, t.c);
    maskBits_.resize(std::size_t(stride / 4) * std::size_t(h));
    coverage_.WriteTo(reinterpret_cast<std::uint8_t*>(maskBits_.data()), stride);
    ImageRef coverage(pixman_image_create_bits(PIXMAN_a8, w, h, maskBits_.data(), stride));
    if (!coverage.image) return;
    if (!texture) {
        ImageRef colour(Solid(color));
        pixman_image_composite32(PIXMAN_OP_OVER, colour.image, coverage.image, target_, 0, 0, 0, 0, bounds.x0, bounds.y0,
                                 w, h);
        return;
    }
    CompositePicture({texture->image(), texture->kind() == Texture::Kind::Coverage}, *texture, color, *sampling, bounds,
                     coverage.image);
}

}  // namespace engine::detail
