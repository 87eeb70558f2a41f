#include "engine/widgets/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/text/FontMetrics.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ComponentKinds.h"
#include "engine/widgets/Outline.h"

namespace engine {
namespace {

bool IsPlainTranslation(const Matrix2D& m) {
    constexpr float eps = 1e-4f;
    return std::abs(m.a - 1) < eps && std::abs(m.d - 1) < eps && std::abs(m.b) < eps && std::abs(m.c) < eps;
}

text::LayoutSettings Settings(const Text& widget, Vec2 size) {
    text::LayoutSettings settings;
    settings.width = size.x;
    settings.height = size.y;
    settings.wrap = widget.wrap;
    settings.alignment = widget.alignment;
    settings.lineSpacing = widget.lineSpacing;
    return settings;
}

std::vector<text::RichSpan> Spans(const std::string& source, int size, bool rich) {
    return rich ? text::ParseRichText(source, size) : text::PlainSpans(source, size);
}

}  // namespace

text::TextKey Text::CurrentKey() const {
    text::TextKey key;
    key.text = text_;
    key.fontSize = fontSize;
    key.style = fontStyle;
    key.face = EffectiveFace();
    key.alignment = alignment;
    key.wrap = wrap;
    key.lineSpacing = lineSpacing;
    key.rich = supportRichText;
    const Vec2 size = transform().rect().size();
    key.width = size.x;
    key.height = size.y;
    return key;
}

bool Text::KeptLayoutFits() const {
    if (!key_ || !laid_) return false;
    const text::TextKey& k = *key_;
    const Vec2 size = transform().rect().size();
    return k.text == text_ && k.fontSize == fontSize && k.style == fontStyle && k.face == EffectiveFace() &&
           k.alignment == alignment && k.wrap == wrap && k.lineSpacing == lineSpacing && k.rich == supportRichText &&
           k.width == size.x && k.height == size.y;
}

void Text::SetCanvasEnabled(bool enabled) {
    key_.reset();
    laid_.reset();
    if (Canvas* canvas = Canvas::Of(gameObject(), true)) canvas->SetEnabled(enabled);
}

const text::TextLayout& Text::Layout() {
    if (KeptLayoutFits()) return laid_->layout();
    text::TextKey key = CurrentKey();
    laid_ = text::TextCache::Shared().Get(key, [&] {
        auto& metrics = text::FontMetrics::For(key.face, key.style);
        return text::LaidOutText(
            text::LayoutText(Spans(key.text, key.fontSize, key.rich), Settings(*this, {key.width, key.height}), metrics),
            key.face, key.style);
    });
    key_ = std::move(key);
    return laid_->layout();
}

Vec2 Text::PreferredLayoutSize() {
    const text::TextKey key = CurrentKey();
    auto& metrics = text::FontMetrics::For(key.face, key.style);
    const auto spans = Spans(key.text, key.fontSize, key.rich);
    auto unwrapped = Settings(*this, {key.width, key.height});
    unwrapped.wrap = false;
    const float width = text::LayoutText(spans, unwrapped, metrics).width;
    const float height = wrap ? Layout().height : text::LayoutText(spans, unwrapped, metrics).height;
    return {width, height};
}

namespace {

// The world bounds of a local rectangle.
Rect WorldBounds(const Matrix2D& world, Rect local) {
    const Vec2 corners[4] = {local.min(), {local.xMax(), local.yMin()}, {local.xMin(), local.yMax()}, local.max()};
    Vec2 low = world.TransformPoint(corners[0]), high = low;
    for (const Vec2& corner : corners) {
        const Vec2 p = world.TransformPoint(corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return Rect::MinMax(low, high);
}

// How far a text can possibly reach past its rectangle, known without laying it out: no
// character is wider than twice its size, and no line taller, at any alignment.
float FarthestReach(const std::string& source, int size, bool rich, float lineSpacing) {
    std::size_t characters = 0;
    for (unsigned char c : source) characters += (c & 0xC0) != 0x80;
    int largest = size;
    if (rich)
        for (std::size_t at = source.find("<size="); at != std::string::npos; at = source.find("<size=", at + 6))
            largest = std::max(largest, std::atoi(source.c_str() + at + 6));
    return float(characters) * 2.0f * float(largest) * std::max(1.0f, lineSpacing);
}

}  // namespace

void Text::Draw(DrawContext& ctx) {
    if (text_.empty()) return;
    // Far out of sight: not even laid out.
    if (!KeptLayoutFits()) {
        const float reach = FarthestReach(text_, fontSize, supportRichText, lineSpacing);
        const Rect r = ctx.rect;
        if (ctx.renderer.ClipsAway(WorldBounds(ctx.world, {r.x - reach, r.y - reach, r.width + 2 * reach, r.height + 2 * reach})))
            return;
    }
    const text::TextLayout& layout = Layout();
    if (layout.runs.empty()) return;
    // Where the runs land, with room for outlines and glyphs reaching past their advance;
    // a text wholly clipped away renders nothing.
    const Rect r = ctx.rect;
    float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;   // y down from the top
    int largest = fontSize;
    for (const auto& run : layout.runs) {
        left = std::min(left, run.x), right = std::max(right, run.x + run.width);
        top = std::min(top, run.baseline - float(run.ascent));
        bottom = std::max(bottom, run.baseline + float(run.size));
        largest = std::max(largest, run.size);
    }
    const float margin = float(largest);
    const Rect ink = Rect::MinMax({r.x + left - margin, r.yMax() - bottom - margin}, {r.x + right + margin, r.yMax() - top + margin});
    if (ctx.renderer.ClipsAway(WorldBounds(ctx.world, ink))) return;
    for (Component* c : gameObject()->components()) {
        auto* outline = kinds::As<Outline>(c);
        if (!outline || !outline->enabled()) continue;
        Color tint = outline->effectColor;
        if (outline->useGraphicAlpha) tint.a *= color.a;
        for (Vec2 offset : outline->CopyOffsets()) DrawRuns(ctx, offset, &tint);
    }
    DrawRuns(ctx, {0, 0}, nullptr);
}

void Text::DrawRuns(DrawContext& ctx, Vec2 offset, const Color* tint) {
    const Rect area = ctx.rect;
    const bool snap = IsPlainTranslation(ctx.world);
    for (std::size_t i = 0; i < laid_->layout().runs.size(); ++i) {
        const auto& run = laid_->layout().runs[i];
        const auto& picture = laid_->Run(i);
        if (!picture || !picture->texture()) continue;
        // A colour tag sets the hue; fades of the text's own alpha still apply to it.
        Color colour = color;
        if (tint) colour = *tint;
        else if (run.colour) colour = Color::FromBytes(run.colour->r, run.colour->g, run.colour->b).WithAlpha(color.a);
        colour.a *= ctx.alpha;
        if (colour.a <= 0) continue;
        const float w = static_cast<float>(picture->width());
        const float h = static_cast<float>(picture->height());
        // Layout places runs from the top-left corner, y down; the node's space is y up.
        Vec2 topLeft{area.x + run.x + offset.x, area.yMax() - (run.baseline - static_cast<float>(run.ascent)) + offset.y};
        Vec2 corners[4];
        if (snap) {
            Vec2 world = ctx.world.TransformPoint(topLeft);
            world = {std::round(world.x), std::round(world.y)};
            corners[0] = {world.x, world.y - h};
            corners[1] = world;
            corners[2] = {world.x + w, world.y};
            corners[3] = {world.x + w, world.y - h};
        } else {
            corners[0] = ctx.world.TransformPoint({topLeft.x, topLeft.y - h});
            corners[1] = ctx.world.TransformPoint(topLeft);
            corners[2] = ctx.world.TransformPoint({topLeft.x + w, topLeft.y});
            corners[3] = ctx.world.TransformPoint({topLeft.x + w, topLeft.y - h});
        }
        ctx.renderer.DrawQuad(corners, colour, picture->texture().get());
        // Emoji keep their own colours; an outline still takes their shape in its tint.
        if (picture->colour())
            ctx.renderer.DrawQuad(corners, tint ? colour : Color::white().WithAlpha(colour.a), picture->colour().get());
    }
}

}  // namespace engine
