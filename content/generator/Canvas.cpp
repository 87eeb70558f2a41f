#include "generator/Canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace content {
namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Coverage of a pixel by a shape given its signed distance (negative inside).
float CoverageFromDistance(float distance) { return Clamp01(0.5f - distance); }

}  // namespace

Rgba Mix(Rgba a, Rgba b, float t) {
    auto lerp = [t](std::uint8_t x, std::uint8_t y) { return std::uint8_t(std::lround(x + (y - x) * Clamp01(t))); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

Fonts::Fonts(std::string path) : path_(std::move(path)) {
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
}

Fonts::~Fonts() {
    for (auto& [size, font] : open_) TTF_CloseFont(font);
}

TTF_Font* Fonts::At(int size) {
    for (auto& [openSize, font] : open_)
        if (openSize == size) return font;
    // Face 0 of the collection covers Japanese and Latin text.
    TTF_Font* font = TTF_OpenFontIndex(path_.c_str(), size, 0);
    if (!font) throw std::runtime_error("cannot open font " + path_ + ": " + TTF_GetError());
    open_.emplace_back(size, font);
    return font;
}

Canvas::Canvas(int width, int height, Rgba fill) : width_(width), height_(height), pixels_(std::size_t(width) * height, fill) {}
Canvas::~Canvas() = default;

void Canvas::Blend(int x, int y, Rgba colour, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0.0f) return;
    Rgba& dst = pixels_[std::size_t(y) * width_ + x];
    if (coverage >= 1.0f && colour.a == 255) {
        dst = colour;
        return;
    }
    const float srcA = colour.a / 255.0f * Clamp01(coverage);
    const float dstA = dst.a / 255.0f;
    const float outA = srcA + dstA * (1.0f - srcA);
    if (outA <= 0.0f) return;
    auto channel = [&](std::uint8_t s, std::uint8_t d) {
        return std::uint8_t((s * srcA + d * dstA * (1.0f - srcA)) / outA + 0.5f);
    };
    dst = {channel(colour.r, dst.r), channel(colour.g, dst.g), channel(colour.b, dst.b), std::uint8_t(outA * 255.0f + 0.5f)};
}

void Canvas::VerticalGradient(Rgba top, Rgba bottom) {
    for (int y = 0; y < height_; ++y) {
        const Rgba row = Mix(top, bottom, height_ > 1 ? float(y) / float(height_ - 1) : 0.0f);
        std::fill_n(pixels_.begin() + std::ptrdiff_t(y) * width_, width_, row);
    }
}

void Canvas::FillRect(float x, float y, float w, float h, Rgba colour) { FillRoundedRect(x, y, w, h, 0.0f, colour); }

void Canvas::FillRoundedRect(float x, float y, float w, float h, float radius, Rgba colour) {
    radius = std::min({radius, w / 2, h / 2});
    const float cx = x + w / 2, cy = y + h / 2, hx = w / 2 - radius, hy = h / 2 - radius;
    for (int py = int(std::floor(y)); py <= int(std::ceil(y + h)); ++py)
        for (int px = int(std::floor(x)); px <= int(std::ceil(x + w)); ++px) {
            const float qx = std::fabs(px + 0.5f - cx) - hx, qy = std::fabs(py + 0.5f - cy) - hy;
            if (qx <= -1.0f && qy <= -1.0f) {  // well inside: no edge to smooth
                Blend(px, py, colour, 1.0f);
                continue;
            }
            const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
            const float distance = outside + std::min(std::max(qx, qy), 0.0f) - radius;
            Blend(px, py, colour, CoverageFromDistance(distance));
        }
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Rgba colour) {
    const float inner = std::max(0.0f, 1.0f - 1.5f / std::min(rx, ry));
    const float innerSquared = inner * inner;
    for (int py = int(std::floor(cy - ry)); py <= int(std::ceil(cy + ry)); ++py)
        for (int px = int(std::floor(cx - rx)); px <= int(std::ceil(cx + rx)); ++px) {
            const float dx = (px + 0.5f - cx) / rx, dy = (py + 0.5f - cy) / ry;
            if (dx * dx + dy * dy < innerSquared) {  // well inside: no edge to smooth
                Blend(px, py, colour, 1.0f);
                continue;
            }
            // Distance to the rim in pixels, close enough for shapes this round.
            const float distance = (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
            Blend(px, py, colour, CoverageFromDistance(distance));
        }
}

void Canvas::FillPolygon(const std::vector<Point>& points, Rgba colour) {
    if (points.size() < 3) return;
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const auto& p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    auto inside = [&](float x, float y) {
        bool in = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const auto& a = points[i];
            const auto& b = points[j];
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    };
    // Four samples per pixel smooth the edges.
    static constexpr float kOffsets[4][2] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
    for (int py = int(std::floor(minY)); py <= int(std::ceil(maxY)); ++py)
        for (int px = int(std::floor(minX)); px <= int(std::ceil(maxX)); ++px) {
            int hits = 0;
            for (const auto& o : kOffsets) hits += inside(px + o[0], py + o[1]);
            Blend(px, py, colour, hits / 4.0f);
        }
}

void Canvas::Text(Fonts& fonts, std::string_view utf8, float cx, float cy, int size, Rgba colour, float maxWidth) {
    if (utf8.empty()) return;
    const std::string text(utf8);
    int w = 0, h = 0;
    while (true) {
        TTF_SizeUTF8(fonts.At(size), text.c_str(), &w, &h);
        if (maxWidth <= 0 || w <= maxWidth || size <= 8) break;
        size = std::max(8, int(size * maxWidth / float(w)));
    }
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(fonts.At(size), text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) throw std::runtime_error(std::string("TTF_RenderUTF8_Blended: ") + TTF_GetError());
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    const int left = int(std::lround(cx - argb->w / 2.0f)), top = int(std::lround(cy - argb->h / 2.0f));
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) Blend(left + x, top + y, colour, ((row[x] >> 24) & 0xff) / 255.0f);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
}

void Canvas::Silhouette(Rgba colour) {
    for (auto& pixel : pixels_)
        if (pixel.a) pixel = {colour.r, colour.g, colour.b, std::uint8_t(pixel.a * colour.a / 255)};
}

std::string Canvas::EncodePng() const {
    // RGBA, 8 bits a channel, each row "Up"-filtered, compressed for speed: the build makes
    // a few hundred of these and size matters less than time.
    const std::size_t stride = std::size_t(width_) * 4;
    std::vector<unsigned char> filtered;
    filtered.reserve((stride + 1) * height_);
    const auto* bytes = reinterpret_cast<const unsigned char*>(pixels_.data());
    for (int y = 0; y < height_; ++y) {
        filtered.push_back(y == 0 ? 0 : 2);
        const unsigned char* row = bytes + stride * y;
        for (std::size_t i = 0; i < stride; ++i) filtered.push_back(y == 0 ? row[i] : (unsigned char)(row[i] - row[i - stride]));
    }
    uLongf packedSize = compressBound(uLong(filtered.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, filtered.data(), uLong(filtered.size()), 1) != Z_OK)
        throw std::runtime_error("PNG compression failed");
    packed.resize(packedSize);

    auto be32 = [](std::string& out, std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) out += char((value >> shift) & 0xff);
    };
    std::string png("\x89PNG\r\n\x1a\n", 8);
    auto chunk = [&](const char* type, const std::string& data) {
        be32(png, std::uint32_t(data.size()));
        std::string body = std::string(type, 4) + data;
        png += body;
        be32(png, std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
    };
    std::string header;
    be32(header, std::uint32_t(width_));
    be32(header, std::uint32_t(height_));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, deflate, adaptive filters, no interlace
    chunk("IHDR", header);
    chunk("IDAT", packed);
    chunk("IEND", "");
    return png;
}

}  // namespace content
