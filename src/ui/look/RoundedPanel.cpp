#include "ui/look/RoundedPanel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace ui {
namespace {

// Pixels of a corner piece: the arc plus one pixel of straight edge.
int CornerPixels(const PanelLook& look) { return int(std::lround(std::max(look.radius, 1.0f))) + 1; }

struct LookKey {
    float values[10];
    bool operator<(const LookKey& o) const { return std::lexicographical_compare(values, values + 10, o.values, o.values + 10); }
};

LookKey KeyOf(const PanelLook& l) {
    return {{l.fill.r, l.fill.g, l.fill.b, l.fill.a, l.border.r, l.border.g, l.border.b, l.border.a, l.radius, l.borderWidth}};
}

engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

std::shared_ptr<engine::Texture> RoundedPicture(const PanelLook& look) {
    static std::map<LookKey, std::shared_ptr<engine::Texture>> pictures;
    auto& picture = pictures[KeyOf(look)];
    if (picture) return picture;

    const int corner = CornerPixels(look);
    const int size = 2 * corner + 4;
    const float radius = float(corner - 1);
    const float half = float(size) / 2;
    engine::PixelBuffer pixels(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Signed distance from the rounded outline (negative inside), at the pixel centre.
            const float qx = std::abs(float(x) + 0.5f - half) - (half - radius);
            const float qy = std::abs(float(y) + 0.5f - half) - (half - radius);
            const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
            const float d = outside + std::min(std::max(qx, qy), 0.0f) - radius;
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            engine::Color c = look.fill;
            if (look.borderWidth > 0) c = Mix(look.fill, look.border, std::clamp(d + look.borderWidth + 0.5f, 0.0f, 1.0f));
            c.a *= coverage;
            pixels.Set(x, y, c);
        }
    }
    picture = engine::Texture::FromPixels(pixels);
    picture->name = "rounded panel";
    return picture;
}

void RoundedPanel::SetLook(const PanelLook& look) {
    // Painted when first drawn: the shell builds many panels at start that show much later.
    if (look != look_) picture_.reset();
    look_ = look;
}

void RoundedPanel::Draw(engine::DrawContext& ctx) {
    engine::Color tint = color;
    tint.a *= ctx.alpha;
    if (tint.a <= 0.0f || ctx.rect.width <= 0 || ctx.rect.height <= 0) return;
    if (!picture_) picture_ = RoundedPicture(look_);

    const engine::Rect& r = ctx.rect;
    const float texels = float(picture_->width());
    const float cornerTexels = float(CornerPixels(look_));
    // Corners shrink together on a panel smaller than two of them.
    const float k = std::min({cornerTexels, r.width / 2, r.height / 2});
    // Columns and rows of the nine pieces: on screen (y up) and in the picture (y down).
    // The middle pieces sample plain fill one texel away from the corners, so filtering
    // never pulls in the arc.
    const float xs[4] = {r.xMin(), r.xMin() + k, r.xMax() - k, r.xMax()};
    const float ys[4] = {r.yMax(), r.yMax() - k, r.yMin() + k, r.yMin()};
    const float cornerUv = cornerTexels / texels;
    const float farCornerStart = (texels - cornerTexels) / texels;
    const float middleStart = (cornerTexels + 1) / texels;
    const float middleWidth = 2 / texels;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col] || ys[row] <= ys[row + 1]) continue;
            const engine::Vec2 corners[4] = {ctx.world.TransformPoint({xs[col], ys[row + 1]}),
                                             ctx.world.TransformPoint({xs[col], ys[row]}),
                                             ctx.world.TransformPoint({xs[col + 1], ys[row]}),
                                             ctx.world.TransformPoint({xs[col + 1], ys[row + 1]})};
            const float u0 = col == 1 ? middleStart : col == 0 ? 0 : farCornerStart;
            const float uw = col == 1 ? middleWidth : cornerUv;
            const float v0 = row == 1 ? middleStart : row == 0 ? 0 : farCornerStart;
            const float vh = row == 1 ? middleWidth : cornerUv;
            ctx.renderer.DrawQuad(corners, tint, picture_.get(), {u0, v0, uw, vh});
        }
    }
}

}  // namespace ui
