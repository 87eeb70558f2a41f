#include "ui/look/PanelParts.h"

#include "ui/look/Pictures.h"
#include "ui/look/ShellLook.h"

namespace ui::look {

engine::GameObject* PlacedNode(const char* name, engine::GameObject* parent, engine::Rect rect) {
    engine::GameObject* node = engine::GameObject::Create(name, parent);
    auto& t = node->transform();
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.anchoredPosition = rect.min();
    t.sizeDelta = rect.size();
    return node;
}

void Backdrop(engine::GameObject* panel) {
    engine::GameObject* backdrop = engine::GameObject::Create("Background", panel);
    backdrop->transform().StretchToParent();
    backdrop->AddComponent<engine::Image>()->color = kDim;
}

engine::Text* Label(engine::GameObject* parent, const std::string& text, int size, engine::TextAnchor alignment) {
    engine::GameObject* node = engine::GameObject::Create("Label", parent);
    node->transform().StretchToParent();
    auto* label = node->AddComponent<engine::Text>();
    label->SetText(text);
    label->fontSize = size;
    label->alignment = alignment;
    label->color = kText;
    label->raycastTarget = false;
    return label;
}

engine::Button* LabelledButton(const char* name, engine::GameObject* parent, engine::Rect rect, const PanelLook& face,
                               const std::string& text) {
    engine::GameObject* node = PlacedNode(name, parent, rect);
    node->AddComponent<RoundedPanel>()->SetLook(face);
    auto* button = node->AddComponent<engine::Button>();
    Label(node, text, 44)->fontStyle = engine::text::FontStyle::Bold;
    return button;
}

CheckBoxRow MakeCheckBoxRow(engine::GameObject* parent, engine::Rect rect, const std::string& text, engine::Color off) {
    CheckBoxRow parts;
    parts.row = PlacedNode("Toggle", parent, rect);
    // The whole row takes the tap, not only the small box.
    auto* hit = parts.row->AddComponent<engine::Image>();
    hit->color = engine::Color::clear();
    parts.button = parts.row->AddComponent<engine::Button>();
    const float side = rect.height * 0.7f;
    engine::GameObject* box = PlacedNode("Checkbox", parts.row, {0, (rect.height - side) / 2, side, side});
    parts.box = box->AddComponent<engine::Image>();
    parts.box->raycastTarget = false;
    engine::GameObject* labelNode = PlacedNode("CheckboxLabel", parts.row, {side + 24, 0, rect.width - side - 24, rect.height});
    parts.label = Label(labelNode, text, 40, engine::TextAnchor::MiddleLeft);
    ShowCheckBox(*parts.box, *parts.label, false, off);
    return parts;
}

void ShowCheckBox(engine::Image& box, engine::Text& label, bool ticked, engine::Color colour) {
    // An empty outline while it can be ticked, never a flat square that reads as switched off.
    box.sprite = engine::Sprite::Create(CheckBoxPicture(ticked));
    box.color = colour;
    label.color = colour;
}

}  // namespace ui::look
