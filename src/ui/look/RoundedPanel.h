#pragma once
// A rounded rectangle with an optional border: the face of the shell's frames, buttons
// and windows. It is drawn in nine pieces of one small picture, so the corners keep
// their shape at any size and scale. The colours live in the picture; `color` tints it,
// so a button's grey look (white / grey 0.5) darkens it as it would a sprite.
//
//   auto* face = node->AddComponent<ui::RoundedPanel>();
//   face->SetLook({.fill = look::kButtonPink, .radius = 30});
#include <memory>

#include "engine/render/Graphic.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Clone.h"

namespace ui {

struct PanelLook {
    engine::Color fill = engine::Color::white();
    engine::Color border = engine::Color::clear();
    float radius = 24;       // reference units
    float borderWidth = 0;   // reference units; 0 draws no border
    bool operator==(const PanelLook&) const = default;
};

class RoundedPanel : public engine::Graphic, public engine::Cloneable<RoundedPanel> {
public:
    void SetLook(const PanelLook& look);
    const PanelLook& look() const { return look_; }

    void Draw(engine::DrawContext& ctx) override;

    static constexpr auto CloneMembers() {
        using namespace engine::clone;
        return std::tuple{Base<engine::Graphic>(), Copy(&RoundedPanel::look_), Copy(&RoundedPanel::picture_)};
    }

private:
    PanelLook look_;
    std::shared_ptr<engine::Texture> picture_;
};

// The picture of a look: a square of 2 * radius + 4 pixels whose middle 4 pixels are
// plain fill. Shared by every panel of the same look.
std::shared_ptr<engine::Texture> RoundedPicture(const PanelLook& look);

}  // namespace ui
