#pragma once
// The text widget: UTF-8, several lines, wrapping, nine alignments, line spacing and the
// rich-text size and colour tags (see engine/text/RichText.h), drawn in the face of the
// interface language unless a face is set. Laid-out lines and rendered runs come from
// the shared text cache and are kept until the text, its size, style, face, alignment or
// rectangle change, so drawing an unchanged text costs only its quads, and a text shown
// before (on another screen too) is neither laid out nor rendered again. A text clipped
// out of sight is laid out but not rendered. An Outline on the same node draws under it.
//
//   auto* label = node->AddComponent<engine::Text>();
//   label->SetText("<size=52>ようこそ</size>\nSalvora２");
//   label->fontSize = 40;
//   label->alignment = engine::TextAnchor::MiddleCenter;
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Graphic.h"
#include "engine/text/Fonts.h"
#include "engine/text/RunCache.h"
#include "engine/text/TextCache.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Clone.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ITextTarget.h"

namespace engine {

class Text : public Graphic, public ILayoutSize, public ITextTarget, public Cloneable<Text> {
public:
    int fontSize = 30;
    text::FontStyle fontStyle = text::FontStyle::Normal;
    // Unset: the face of the interface language (text::Fonts::CurrentFace).
    std::optional<text::FontFace> face;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Off: lines break only at '\n' and may run past the rectangle.
    bool wrap = true;
    float lineSpacing = 1.0f;
    // Off: tags are shown as typed.
    bool supportRichText = true;

    const std::string& text() const { return text_; }
    void SetText(const std::string& text) override { text_ = text; }
    // Switches the canvas this text is on off or on; the text is laid out and drawn anew.
    void SetCanvasEnabled(bool enabled) override;

    void Draw(DrawContext& ctx) override;
    // Unwrapped width of the widest line, height of the lines at the current width.
    Vec2 PreferredLayoutSize() override;
    // The layout as it will be drawn (laid out again only when something changed).
    const text::TextLayout& Layout();
    text::FontFace EffectiveFace() const { return face.value_or(text::Fonts::CurrentFace()); }

    static constexpr auto CloneMembers() {
        return std::tuple{clone::Base<Graphic>(),
                          clone::Set(&Text::text_, &Text::SetText),
                          clone::Copy(&Text::fontSize),
                          clone::Copy(&Text::fontStyle),
                          clone::Copy(&Text::face),
                          clone::Copy(&Text::alignment),
                          clone::Copy(&Text::wrap),
                          clone::Copy(&Text::lineSpacing),
                          clone::Copy(&Text::supportRichText),
                          clone::Skip(&Text::key_),
                          clone::Skip(&Text::laid_)};
    }

private:
    text::TextKey CurrentKey() const;
    // Whether the kept layout still fits the widget as it is now (no copy of the text made).
    bool KeptLayoutFits() const;
    void DrawRuns(DrawContext& ctx, Vec2 offset, const Color* tint);

    std::string text_;
    // The layout kept for the text as it was last laid out (a copy lays itself out anew).
    std::optional<text::TextKey> key_;
    std::shared_ptr<const text::LaidOutText> laid_;
};

}  // namespace engine
