/*
 * Creates the nodes, texts, pictures and buttons of menu templates, with Box and Fill as the two
 * ways of placing them. Panel, Label and Picture add a component to a Box, and FaceButton combines
 * a Panel with a Label. The sprite loader and DestroyChildren work on nodes that already exist.
 */
#include "menus/common/MenuWidgets.h"

#include <vector>

#include "core/bundles/AssetBundleManager.h"
#include "engine/widgets/Widgets.h"
#include "ui/look/ShellLook.h"

namespace menus::widgets {

engine::GameObject* Box(const char* name, engine::GameObject* parent, float x, float y, float w, float h) {
    engine::GameObject* node = engine::GameObject::Create(name, parent);
    auto& t = node->transform();
    // Anchor and pivot both sit at the top-left corner, and y is negated because the engine's y
    // axis points up. A box at (40, 24) gets the anchored position (40, -24), so its top edge is
    // 24 below the parent's.
    t.anchorMin = t.anchorMax = {0, 1};
    t.pivot = {0, 1};
    t.anchoredPosition = {x, -y};
    t.sizeDelta = {w, h};
    return node;
}

void DestroyChildren(engine::GameObject* parent) {
    if (!parent) return;
    // Works on a copy of the child list, so the loop does not depend on what destroying does to
    // the parent's own list.
    const std::vector<engine::GameObject*> old = parent->children();
    for (engine::GameObject* child : old) engine::Destroy(child);
}

engine::GameObject* AmountLine(const char* name, engine::GameObject* parent, float x, float y, float h,
                               const std::string& caption, engine::Text** value, int captionSize, int valueSize) {
    static constexpr ui::PanelLook kBlock{engine::Color::FromBytes(0x3a, 0x26, 0x52), engine::Color::clear(), 20, 0};
    // The amount's box spans 300 to 796 of the 820, leaving 24 on the right to match the caption's
    // 24 on the left. The caption's box reaches 384, so a long caption and a long amount can meet
    // between 300 and 384.
    engine::GameObject* line = Panel(name, parent, x, y, 820, h, kBlock);
    Label("Caption", line, 24, 0, 360, h, captionSize, engine::TextAnchor::MiddleLeft)->SetText(caption);
    *value = Label("Value", line, 300, 0, 496, h, valueSize, engine::TextAnchor::MiddleRight, true);
    return line;
}

engine::GameObject* Fill(const char* name, engine::GameObject* parent) {
    engine::GameObject* node = engine::GameObject::Create(name, parent);
    node->transform().StretchToParent();
    return node;
}

engine::GameObject* Panel(const char* name, engine::GameObject* parent, float x, float y, float w, float h,
                          const ui::PanelLook& look) {
    engine::GameObject* node = Box(name, parent, x, y, w, h);
    node->AddComponent<ui::RoundedPanel>()->SetLook(look);
    return node;
}

engine::Text* Label(const char* name, engine::GameObject* parent, float x, float y, float w, float h, int size,
                    engine::TextAnchor alignment, bool bold) {
    auto* text = Box(name, parent, x, y, w, h)->AddComponent<engine::Text>();
    text->fontSize = size;
    text->alignment = alignment;
    text->fontStyle = bold ? engine::text::FontStyle::Bold : engine::text::FontStyle::Normal;
    text->color = ui::look::kText;
    // Texts take no taps; otherwise a label covering a button's face would catch them before the
    // node that carries the button.
    text->raycastTarget = false;
    return text;
}

engine::Image* Picture(const char* name, engine::GameObject* parent, float x, float y, float w, float h,
                       engine::Color colour) {
    auto* image = Box(name, parent, x, y, w, h)->AddComponent<engine::Image>();
    image->color = colour;
    // The sprite keeps its proportions inside the box, so w and h are limits and not the exact
    // drawn size.
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

engine::Button* FaceButton(const char* name, engine::GameObject* parent, float x, float y, float w, float h,
                           const ui::PanelLook& face, engine::Text** label, int labelSize) {
    engine::GameObject* node = Panel(name, parent, x, y, w, h, face);
    auto* button = node->AddComponent<engine::Button>();
    engine::Text* text = Label("Label", node, 0, 0, w, h, labelSize, engine::TextAnchor::MiddleCenter, true);
    // The label is always created; callers that pass no pointer simply get no access to its text.
    if (label) *label = text;
    return button;
}

engine::Button* CloseButton(engine::GameObject* parent, float x, float y) {
    engine::Text* cross = nullptr;
    // The corner radius of 48 is half of the 96 side, which turns the square face into a circle.
    // Changing the size means changing the radius with it.
    auto* button = FaceButton("btnClose", parent, x, y, 96, 96, {ui::look::kSlate, ui::look::kGold, 48, 4}, &cross, 52);
    cross->SetText("×");
    return button;
}

void LoadSprite(engine::Image* image, const std::string& bundle, const std::string& asset) {
    if (!image) return;
    AssetBundles::AssetBundleManager::LoadingAssetBundle(
        bundle, [ref = engine::WeakRef<engine::Image>(image), asset](const std::shared_ptr<engine::AssetBundle>& loaded) {
            // Delivery can come after the menu is gone, so the image is held weakly and tested
            // here before use.
            if (!ref || !loaded) return;
            // The sprite is assigned only when found, so a placeholder survives a missing asset.
            // SetBundleSprite differs here: it assigns whatever the lookup gives.
            if (auto sprite = loaded->LoadAsset<engine::Sprite>(asset)) ref->sprite = std::const_pointer_cast<engine::Sprite>(sprite);
        });
}

}  // namespace menus::widgets
