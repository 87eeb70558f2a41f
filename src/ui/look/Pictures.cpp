#include "ui/look/Pictures.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PixelBuffer.h"

namespace ui::look {
namespace {

constexpr int kSize = 128;
constexpr int kSamples = 4;  // per axis, for smooth edges

// Coverage and colour of a picture from a per-point shader (points in -1..1, y up). A
// template, so each shader is inlined: the footer's pictures are painted at every start.
template <class Shade>
std::shared_ptr<engine::Texture> Paint(const char* name, const Shade& shade) {
    engine::PixelBuffer pixels(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            engine::Color sum{0, 0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float px = (float(x) + (float(sx) + 0.5f) / kSamples) / kSize * 2 - 1;
                    const float py = 1 - (float(y) + (float(sy) + 0.5f) / kSamples) / kSize * 2;
                    const engine::Color c = shade(px, py);
                    sum = sum + engine::Color{c.r * c.a, c.g * c.a, c.b * c.a, c.a};
                }
            const float n = kSamples * kSamples;
            const float a = sum.a / n;
            pixels.Set(x, y, a > 0 ? engine::Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, a} : engine::Color::clear());
        }
    auto texture = engine::Texture::FromPixels(pixels);
    texture->name = name;
    return texture;
}

bool InHeart(float x, float y) {
    // The classic heart curve, scaled to fill the square.
    const float hx = x * 1.22f, hy = y * 1.3f + 0.18f;
    const float a = hx * hx + hy * hy - 1;
    return a * a * a - hx * hx * hy * hy * hy <= 0;
}

}  // namespace

std::shared_ptr<engine::Texture> HeartPicture() {
    static auto picture = Paint("heart", [](float x, float y) {
        if (!InHeart(x, y)) return engine::Color::clear();
        const engine::Color rose = engine::Color::FromBytes(0xf0, 0x4e, 0x86);
        const engine::Color deep = engine::Color::FromBytes(0xc2, 0x24, 0x5e);
        // Darker towards the tip, a soft light on the upper-left lobe, a thin light rim.
        engine::Color c = engine::Color::Lerp(rose, deep, std::clamp(-y * 0.6f + 0.1f, 0.0f, 1.0f));
        const float light = std::max(0.0f, 1 - std::hypot(x + 0.42f, y - 0.38f) / 0.3f);
        c = engine::Color::Lerp(c, engine::Color::white(), light * 0.75f);
        const bool rim = !InHeart(x * 1.07f, y * 1.07f - 0.01f);
        if (rim) c = engine::Color::Lerp(c, engine::Color::FromBytes(0xff, 0xd6, 0xe4), 0.7f);
        return c;
    });
    return picture;
}

std::shared_ptr<engine::Texture> RingPicture() {
    static auto picture = Paint("ring", [](float x, float y) {
        const float r = std::hypot(x, y);
        return r <= 1 && r >= 0.8f ? engine::Color::white() : engine::Color::clear();
    });
    return picture;
}

std::shared_ptr<engine::Texture> SparkPicture() {
    static auto picture = Paint("spark", [](float x, float y) {
        const float r = std::hypot(x, y);
        return engine::Color{1, 1, 1, std::clamp(1 - r, 0.0f, 1.0f) * std::clamp(1 - r, 0.0f, 1.0f)};
    });
    return picture;
}

namespace {

// Signed distance to a rounded square of half-side `half` and corner radius `radius`.
float RoundedSquareDistance(float x, float y, float half, float radius) {
    const float qx = std::max(std::abs(x) - (half - radius), 0.0f), qy = std::max(std::abs(y) - (half - radius), 0.0f);
    const float inside = std::min(std::max(std::abs(x), std::abs(y)) - (half - radius), 0.0f);
    return std::hypot(qx, qy) + inside - radius;
}

float SegmentDistance(float x, float y, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

}  // namespace

std::shared_ptr<engine::Texture> CheckBoxPicture(bool ticked) {
    static auto empty = Paint("check box", [](float x, float y) {
        const float d = RoundedSquareDistance(x, y, 0.92f, 0.3f);
        return d <= 0 && d >= -0.16f ? engine::Color::white() : engine::Color::clear();
    });
    static auto full = Paint("check box ticked", [](float x, float y) {
        if (RoundedSquareDistance(x, y, 0.92f, 0.3f) > 0) return engine::Color::clear();
        const float tick = std::min(SegmentDistance(x, y, -0.5f, 0.02f, -0.14f, -0.36f), SegmentDistance(x, y, -0.14f, -0.36f, 0.52f, 0.4f));
        return tick <= 0.1f ? engine::Color::FromBytes(0x2b, 0x1a, 0x3f) : engine::Color::white();
    });
    return ticked ? full : empty;
}

}  // namespace ui::look
