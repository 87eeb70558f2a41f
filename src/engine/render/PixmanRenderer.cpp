#include "engine/render/PixmanRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/Log.h"
#include "engine/render/Texture.h"

namespace engine::detail {
namespace {

// Converted tinted copies kept at most (pictures drawn in a colour other than white).
constexpr std::size_t kTintBudget = 32u << 20;
// Scaled copies kept at most.
constexpr std::size_t kScaledBudget = 48u << 20;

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

void SetSampling(pixman_image_t* image, const double (&m)[2][3]) {
    pixman_f_transform_t f;
    f.m[0][0] = m[0][0], f.m[0][1] = m[0][1], f.m[0][2] = m[0][2];
    f.m[1][0] = m[1][0], f.m[1][1] = m[1][1], f.m[1][2] = m[1][2];
    f.m[2][0] = 0, f.m[2][1] = 0, f.m[2][2] = 1;
    pixman_transform_t t;
    if (!pixman_transform_from_pixman_f_transform(&t, &f)) pixman_transform_init_identity(&t);
    pixman_image_set_transform(image, &t);
    pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Edges clamp, as a GPU sampler does, rather than fading into transparency.
    pixman_image_set_repeat(image, PIXMAN_REPEAT_PAD);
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

std::unique_ptr<PixmanRenderer> PixmanRenderer::Create(SurfaceLayout layout) {
    const int width = layout.pixelWidth(), height = layout.pixelHeight();
    // Fills take 16-bit rectangles.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Log::Error("Cannot create a drawing surface of " + std::to_string(width) + " x " + std::to_string(height));
        return nullptr;
    }
    pixman_image_t* target = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, nullptr, width * 4);
    if (!target) {
        Log::Error("Cannot create the drawing surface of " + std::to_string(width) + " x " + std::to_string(height));
        return nullptr;
    }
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
    for (auto& [_, picture] : pictures_) pixman_image_unref(picture.image);
    for (auto& [_, entry] : tinted_) pixman_image_unref(entry.image);
    for (auto& [_, entry] : scaled_) pixman_image_unref(entry.image);
    pixman_image_unref(target_);
}

void PixmanRenderer::DropCopy(std::uint64_t textureId) {
    if (auto it = copies_.find(textureId); it != copies_.end() && --it->second <= 0) copies_.erase(it);
}

void PixmanRenderer::Forget(std::uint64_t textureId) {
    if (auto it = pictures_.find(textureId); it != pictures_.end()) {
        pixman_image_unref(it->second.image);
        pictures_.erase(it);
    }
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

void PixmanRenderer::BeginFrame(Color clearColor) {
    FlushSdl();
    ++beganFrames_;
    clips_.clear();
    clearPending_ = true;
    clearColor_ = clearColor;
    std::swap(seenLastFrame_, seenThisFrame_);
    seenThisFrame_.clear();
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
    pixman_image_t* copy = pixman_image_create_bits(white ? PIXMAN_a8 : PIXMAN_a8r8g8b8, key.w, key.h, nullptr, stride);
    if (!copy) return nullptr;
    SetSampling(source, sampling.m);
    pixman_image_composite32(PIXMAN_OP_SRC, source, nullptr, copy, 0, 0, 0, 0, 0, 0, key.w, key.h);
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
    PixelBuffer pixels(width_, height_);
    const auto* bits = reinterpret_cast<const std::uint8_t*>(pixman_image_get_data(target_));
    const int stride = pixman_image_get_stride(target_);
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(bits + std::size_t(y) * std::size_t(stride));
        std::uint8_t* out = &pixels.rgba[std::size_t(y) * std::size_t(width_) * 4];
        for (int x = 0; x < width_; ++x, out += 4) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            std::uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            if (a != 255 && a != 0) {
                r = std::min(255u, (r * 255 + a / 2) / a);
                g = std::min(255u, (g * 255 + a / 2) / a);
                b = std::min(255u, (b * 255 + a / 2) / a);
            }
            out[0] = std::uint8_t(r), out[1] = std::uint8_t(g), out[2] = std::uint8_t(b), out[3] = std::uint8_t(a);
        }
    }
    return pixels;
}

const PixmanRenderer::Picture* PixmanRenderer::Convert(const Texture& texture) {
    Picture& picture = pictures_[texture.id()];
    if (picture.image && picture.version == texture.version()) return &picture;
    if (picture.image) pixman_image_unref(picture.image);
    picture = {};
    SDL_Surface* surface = texture.surface();
    const int w = surface->w, h = surface->h;
    SDL_LockSurface(surface);
    const auto* source = static_cast<const std::uint8_t*>(surface->pixels);
    // Whole pixels at a time: the bytes R, G, B, A read as one little-endian word put A on top.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "pixels are read as little-endian words");
    bool white = true, opaque = true;
    for (int y = 0; y < h && (white || opaque); ++y) {
        const auto* p = reinterpret_cast<const std::uint32_t*>(source + std::size_t(y) * std::size_t(surface->pitch));
        std::uint32_t notOpaque = 0, notWhite = 0;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t v = p[x];
            notOpaque |= (v >> 24) ^ 0xffu;
            notWhite |= (v >> 24) != 0 && (v & 0x00ffffffu) != 0x00ffffffu;
        }
        opaque = opaque && notOpaque == 0;
        white = white && notWhite == 0;
    }
    const pixman_format_code_t format = white ? PIXMAN_a8 : opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8;
    const int stride = white ? (w + 3) & ~3 : w * 4;
    picture.image = pixman_image_create_bits(format, w, h, nullptr, stride);
    if (!picture.image) {
        SDL_UnlockSurface(surface);
        pictures_.erase(texture.id());
        return nullptr;
    }
    auto* out = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(picture.image));
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* p = source + std::size_t(y) * std::size_t(surface->pitch);
        std::uint8_t* row = out + std::size_t(y) * std::size_t(stride);
        if (white) {
            const auto* words = reinterpret_cast<const std::uint32_t*>(p);
            for (int x = 0; x < w; ++x) row[x] = std::uint8_t(words[x] >> 24);
            continue;
        }
        auto* pixels = reinterpret_cast<std::uint32_t*>(row);
        for (int x = 0; x < w; ++x, p += 4) {
            const std::uint32_t a = p[3];
            const auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            pixels[x] = a << 24 | pre(p[0]) << 16 | pre(p[1]) << 8 | pre(p[2]);
        }
    }
    SDL_UnlockSurface(surface);
    picture.white = white;
    picture.solid = white && opaque;
    picture.version = texture.version();
    return &picture;
}

pixman_image_t* PixmanRenderer::Tinted(const Texture& texture, const Picture& picture, Color tint) {
    const TintKey key{texture.id(), texture.version(), Rgba8(tint)};
    if (auto it = tinted_.find(key); it != tinted_.end()) {
        tintOrder_.splice(tintOrder_.begin(), tintOrder_, it->second.position);
        return it->second.image;
    }
    const int w = pixman_image_get_width(picture.image), h = pixman_image_get_height(picture.image);
    pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, nullptr, w * 4);
    if (!image) return nullptr;
    // Multiplying premultiplied channels by the premultiplied tint keeps them premultiplied.
    const std::uint32_t tr = std::uint32_t(std::lround(Unit(tint.r) * Unit(tint.a) * 256.0f));
    const std::uint32_t tg = std::uint32_t(std::lround(Unit(tint.g) * Unit(tint.a) * 256.0f));
    const std::uint32_t tb = std::uint32_t(std::lround(Unit(tint.b) * Unit(tint.a) * 256.0f));
    const std::uint32_t ta = std::uint32_t(std::lround(Unit(tint.a) * 256.0f));
    const bool opaqueSource = PIXMAN_FORMAT_A(pixman_image_get_format(picture.image)) == 0;
    const auto* in = pixman_image_get_data(picture.image);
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

PixmanRenderer::Box PixmanRenderer::Clipped(Box box) const {
    Box limit{0, 0, width_, height_};
    if (!clips_.empty()) limit = clips_.back();
    return {std::max(box.x0, limit.x0), std::max(box.y0, limit.y0), std::min(box.x1, limit.x1), std::min(box.y1, limit.y1)};
}

void PixmanRenderer::PushClip(Rect rect) {
    const Vec2 topLeft = ToPixels({rect.xMin(), rect.yMax()});
    const Vec2 bottomRight = ToPixels({rect.xMax(), rect.yMin()});
    // Every pixel the clip touches stays drawable.
    Box box = Clipped({int(std::floor(topLeft.x)), int(std::floor(topLeft.y)), int(std::ceil(bottomRight.x)),
                       int(std::ceil(bottomRight.y))});
    if (box.empty()) box = {0, 0, 0, 0};
    clips_.push_back(box);
}

bool PixmanRenderer::ClipsAway(Rect bounds) const {
    const Vec2 topLeft = ToPixels({bounds.xMin(), bounds.yMax()});
    const Vec2 bottomRight = ToPixels({bounds.xMax(), bounds.yMin()});
    return Clipped({int(std::floor(topLeft.x)), int(std::floor(topLeft.y)), int(std::ceil(bottomRight.x)),
                    int(std::ceil(bottomRight.y))})
        .empty();
}

void PixmanRenderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void PixmanRenderer::CompositePicture(const Picture& picture, const Texture& texture, Color tint,
                                      const Sampling& sampling, const Box& box, pixman_image_t* coverage) {
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    if (picture.white) {
        // Coverage only: the tint is the colour, the picture its alpha.
        SetSampling(picture.image, sampling.m);
        ImageRef colour(Solid(tint));
        if (coverage) {
            pixman_image_composite32(PIXMAN_OP_IN, picture.image, nullptr, coverage, box.x0, box.y0, 0, 0, 0, 0, w, h);
            pixman_image_composite32(PIXMAN_OP_OVER, colour.image, coverage, target_, 0, 0, 0, 0, box.x0, box.y0, w, h);
        } else {
            pixman_image_composite32(PIXMAN_OP_OVER, colour.image, picture.image, target_, 0, 0, box.x0, box.y0, box.x0,
                                     box.y0, w, h);
        }
        return;
    }
    pixman_image_t* source = picture.image;
    float alpha = Unit(tint.a);
    if (!NearlyWhite(tint)) {
        source = Tinted(texture, picture, tint);
        alpha = 1.0f;
        if (!source) return;
    }
    SetSampling(source, sampling.m);
    pixman_image_t* mask = coverage;
    ImageRef alphaMask(alpha < 1.0f ? Solid(Color(0, 0, 0, 1).WithAlpha(alpha)) : nullptr);
    if (alphaMask.image) {
        if (coverage)
            pixman_image_composite32(PIXMAN_OP_IN, alphaMask.image, nullptr, coverage, 0, 0, 0, 0, 0, 0, w, h);
        else
            mask = alphaMask.image;
    }
    const int maskX = coverage ? 0 : box.x0, maskY = coverage ? 0 : box.y0;
    pixman_image_composite32(PIXMAN_OP_OVER, source, mask, target_, box.x0, box.y0, maskX, maskY, box.x0, box.y0, w, h);
}

void PixmanRenderer::DrawQuad(const Vec2 (&corners)[4], Color color, const Texture* texture, Rect uv) {
    const bool upright = corners[0].x == corners[1].x && corners[2].x == corners[3].x && corners[0].y == corners[3].y &&
                         corners[1].y == corners[2].y && corners[0].x < corners[3].x && corners[0].y < corners[1].y;
    if (!upright) {
        Renderer::DrawQuad(corners, color, texture, uv);
        return;
    }
    if (color.a <= 0.0f) return;
    const Vec2 topLeft = ToPixels(corners[1]);
    const Vec2 bottomRight = ToPixels(corners[3]);
    // A pixel is covered when its centre is.
    const Box whole{PixelEdge(topLeft.x), PixelEdge(topLeft.y), PixelEdge(bottomRight.x), PixelEdge(bottomRight.y)};
    const Box box = Clipped(whole);
    if (box.empty()) return;
    const Picture* picture = texture ? Convert(*texture) : nullptr;
    if (texture && !picture) return;
    if (!texture || picture->solid) {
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
    const double tw = texture->width(), th = texture->height();
    const double dw = double(bottomRight.x) - topLeft.x, dh = double(bottomRight.y) - topLeft.y;
    const double sx = uv.width * tw / dw, sy = uv.height * th / dh;
    Sampling sampling{{{sx, 0, uv.x * tw - topLeft.x * sx}, {0, sy, uv.y * th - topLeft.y * sy}}};
    const int w = whole.x1 - whole.x0, h = whole.y1 - whole.y0;
    if ((std::abs(sx - 1.0) > 1e-6 || std::abs(sy - 1.0) > 1e-6) && w <= 4096 && h <= 4096) {
        // Where the box starts against the quad's own edge, in eighths of a pixel.
        const int phaseX = int(std::lround((double(whole.x0) - topLeft.x) * 8));
        const int phaseY = int(std::lround((double(whole.y0) - topLeft.y) * 8));
        const bool tinted = !picture->white && !NearlyWhite(color);
        pixman_image_t* source = tinted ? Tinted(*texture, *picture, color) : picture->image;
        if (!source) return;
        const ScaleKey key{texture->id(), texture->version(), tinted ? Rgba8(color) : 0u, w, h, phaseX, phaseY,
                           uv.x, uv.y, uv.width, uv.height};
        const Sampling copySampling{{{sx, 0, uv.x * tw + sx * phaseX / 8.0}, {0, sy, uv.y * th + sy * phaseY / 8.0}}};
        if (pixman_image_t* copy = ScaledCopy(key, source, picture->white, copySampling)) {
            const Picture scaled{copy, 0, picture->white, false};
            const Sampling oneToOne{{{1, 0, -double(whole.x0)}, {0, 1, -double(whole.y0)}}};
            CompositePicture(scaled, *texture, tinted ? Color::white() : color, oneToOne, box, nullptr);
            return;
        }
    }
    CompositePicture(*picture, *texture, color, sampling, box, nullptr);
}

void PixmanRenderer::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                                   const Texture* texture) {
    if (vertices.empty() || indices.size() < 3) return;
    ClearIfPending();
    const Picture* picture = texture ? Convert(*texture) : nullptr;
    if (texture && !picture) return;
    // A plain white picture tints to a plain colour.
    if (picture && picture->solid) texture = nullptr;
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
            Sampling sampling{{{batchMap[0], batchMap[1], batchMap[2]}, {batchMap[3], batchMap[4], batchMap[5]}}};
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
    CompositePicture(pictures_.at(texture->id()), *texture, color, *sampling, bounds, coverage.image);
}

}  // namespace engine::detail
