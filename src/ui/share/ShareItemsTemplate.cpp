#include "ui/share/ShareItemsTemplate.h"

#include "engine/widgets/Widgets.h"
#include "ui/look/ButtonRowLayout.h"
#include "ui/look/RoundedPanel.h"
#include "ui/share/ShareItems.h"

namespace ui {
namespace {

struct Network {
    const char* name;
    engine::Color color;
    int labelSize;
};

constexpr Network kNetworks[] = {
    {"Twitter", engine::Color::FromBytes(0x1d, 0x9b, 0xf0), 40},
    {"Facebook", engine::Color::FromBytes(0x18, 0x77, 0xf2), 40},
    {"LINE", engine::Color::FromBytes(0x06, 0xc7, 0x55), 46},
};

engine::Button* NetworkButton(const Network& network, engine::GameObject* row, float height) {
    engine::GameObject* node = engine::GameObject::Create(network.name, row);
    node->transform().sizeDelta = {260, height};
    node->AddComponent<RoundedPanel>()->SetLook({network.color, engine::Color::white().WithAlpha(0.85f), height / 2, 4});
    auto* button = node->AddComponent<engine::Button>();
    engine::GameObject* labelNode = engine::GameObject::Create("Label", node);
    labelNode->transform().StretchToParent();
    auto* label = labelNode->AddComponent<engine::Text>();
    label->SetText(network.name);
    label->fontSize = network.labelSize;
    label->fontStyle = engine::text::FontStyle::Bold;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color::white();
    label->raycastTarget = false;
    return button;
}

}  // namespace

ShareItems* BuildShareItems(engine::GameObject* parent, engine::Vec2 size) {
    engine::GameObject* block = engine::GameObject::Create("ShareItems", parent);
    block->SetActive(false);
    block->transform().sizeDelta = size;
    auto* row = block->AddComponent<ButtonRowLayout>();
    row->spacing = 36;
    row->maxChildWidth = (size.x - 2 * row->spacing) / 3;
    engine::Button* buttons[3] = {};
    for (int i = 0; i < 3; ++i) buttons[i] = NetworkButton(kNetworks[i], block, size.y);
    auto* items = block->AddComponent<ShareItems>();
    items->btnTwitter = buttons[0];
    items->btnFacebook = buttons[1];
    items->btnLINE = buttons[2];
    return items;
}

}  // namespace ui
