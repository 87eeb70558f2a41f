/*
 * Builds the three share buttons as one row and hands them to the ShareItems component that reacts
 * to their taps. The button width is worked out first, because the names are fitted to it. Font
 * sizes are settled only after all three buttons exist, since the tightest name decides for the
 * others.
 */
#include "ui/share/ShareItemsTemplate.h"

#include <algorithm>

#include "engine/widgets/Widgets.h"
#include "ui/look/ButtonRowLayout.h"
#include "ui/look/RoundedPanel.h"
#include "ui/look/ShrinkText.h"
#include "ui/share/ShareItems.h"

namespace ui {
namespace {

struct Network {
    const char* name;
    engine::Color color;
    int labelSize;
};

// The order matters: BuildShareItems assigns the buttons to ShareItems by their index here.
constexpr Network kNetworks[] = {
    {"Twitter", engine::Color::FromBytes(0x1d, 0x9b, 0xf0), 40},
    {"Facebook", engine::Color::FromBytes(0x18, 0x77, 0xf2), 40},
    {"LINE", engine::Color::FromBytes(0x06, 0xc7, 0x55), 46},
};

// Of a button's width, what its name may take: the rest stays clear around the round ends.
constexpr float kLabelShare = 0.64f;

// Leaves the font size to the caller, which gets the label through labelOut.
engine::Button* NetworkButton(const Network& network, engine::GameObject* row, engine::Vec2 size, engine::Text** labelOut) {
    const float height = size.y;
    engine::GameObject* node = engine::GameObject::Create(network.name, row);
    node->transform().sizeDelta = size;
    node->AddComponent<RoundedPanel>()->SetLook({network.color, engine::Color::white().WithAlpha(0.85f), height / 2, 4});
    auto* button = node->AddComponent<engine::Button>();
    engine::GameObject* labelNode = engine::GameObject::Create("Label", node);
    labelNode->transform().StretchToParent();
    // Relative to the stretched parent: on a button 300 wide this is -108, which leaves the name
    // 192.
    labelNode->transform().sizeDelta = {-(1 - kLabelShare) * size.x, 0};
    auto* label = labelNode->AddComponent<engine::Text>();
    label->SetText(network.name);
    label->fontStyle = engine::text::FontStyle::Bold;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->wrap = false;
    label->color = engine::Color::white();
    label->raycastTarget = false;
    *labelOut = label;
    return button;
}

}  // namespace

ShareItems* BuildShareItems(engine::GameObject* parent, engine::Vec2 size) {
    engine::GameObject* block = engine::GameObject::Create("ShareItems", parent);
    // Switched off before ShareItems is added, so that it does not wake while its button pointers
    // are still null.
    block->SetActive(false);
    block->transform().sizeDelta = size;
    auto* row = block->AddComponent<ButtonRowLayout>();
    row->spacing = 36;
    // Two gaps lie between three buttons: a block 972 wide gives (972 - 72) / 3 = 300 each.
    row->maxChildWidth = (size.x - 2 * row->spacing) / 3;
    engine::Button* buttons[3] = {};
    engine::Text* labels[3] = {};
    // As wide as the row will lay them out, so the names are fitted to that width; all three
    // shrink by the share the longest needs, so they stay alike.
    const engine::Vec2 button{row->maxChildWidth, size.y};
    float shrink = 1;
    for (int i = 0; i < 3; ++i) {
        buttons[i] = NetworkButton(kNetworks[i], block, button, &labels[i]);
        look::ShrinkToWidth(*labels[i], kNetworks[i].labelSize);
        shrink = std::min(shrink, float(labels[i]->fontSize) / float(kNetworks[i].labelSize));
    }
    // If Facebook had to drop from 40 to 30, shrink is 0.75: Twitter becomes 30 as well, and LINE
    // goes from 46 to 34.5, cut to 34.
    for (int i = 0; i < 3; ++i) labels[i]->fontSize = int(float(kNetworks[i].labelSize) * shrink);
    auto* items = block->AddComponent<ShareItems>();
    items->btnTwitter = buttons[0];
    items->btnFacebook = buttons[1];
    items->btnLINE = buttons[2];
    return items;
}

}  // namespace ui
