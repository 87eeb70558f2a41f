#pragma once
// Building blocks of the spending menus' templates: boxes placed from their parent's
// top-left corner (y down, reference units), labels, buttons with the shell's faces,
// and pictures loaded from the content bundles.
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/look/RoundedPanel.h"

namespace menus::widgets {

// A node whose top-left corner sits at (x, y) from the parent's top-left corner.
engine::GameObject* Box(const char* name, engine::GameObject* parent, float x, float y, float w, float h);
// A node filling its parent.
engine::GameObject* Fill(const char* name, engine::GameObject* parent);
engine::GameObject* Panel(const char* name, engine::GameObject* parent, float x, float y, float w, float h,
                          const ui::PanelLook& look);
engine::Text* Label(const char* name, engine::GameObject* parent, float x, float y, float w, float h, int size,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = false);
engine::Image* Picture(const char* name, engine::GameObject* parent, float x, float y, float w, float h,
                       engine::Color colour = engine::Color::white());
// A face with a centred label (its text is set by the caller).
engine::Button* FaceButton(const char* name, engine::GameObject* parent, float x, float y, float w, float h,
                           const ui::PanelLook& face, engine::Text** label = nullptr, int labelSize = 40);
// A dark block 820 wide holding a caption on its left and an amount on its right (the
// amount's text is set by the caller through *value).
engine::GameObject* AmountLine(const char* name, engine::GameObject* parent, float x, float y, float h,
                               const std::string& caption, engine::Text** value, int captionSize = 32,
                               int valueSize = 36);
// The round close button of a menu or panel: a cross.
engine::Button* CloseButton(engine::GameObject* parent, float x, float y);

// Loads sprite `asset` of bundle `bundle` into image once the bundle is there; an image
// gone by then, or a sprite missing, leaves everything as it was.
void LoadSprite(engine::Image* image, const std::string& bundle, const std::string& asset);

// Destroys every child of parent (at the end of the frame); a missing parent has none.
void DestroyChildren(engine::GameObject* parent);

// Enabled: interactable, every graphic white; disabled: no clicks, every graphic grey.
inline void SetBuyable(engine::Button* button, bool enabled) {
    if (button) button->SetInteractableLook(enabled);
}

}  // namespace menus::widgets
