/*
 * Builds the paid-currency shop in code: the shared menu frame, a band with the held balance, and
 * a maker for pack rows. BuildDiaItems gives the menu its value label and the row maker, which
 * DiaItems then calls for each pack it lists. InstallDiaItems makes the menu opener use this shop.
 */
#include "menus/dia/DiaItemsTemplate.h"

#include "engine/widgets/Widgets.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/look/RoundedPanel.h"
#include "ui/look/ShellLook.h"
#include "ui/menus/MenuFrameTemplate.h"
#include "ui/menus/MenuTemplates.h"

namespace menus {
namespace {

using Key = Tabula::Languages::rowIds;

constexpr float kBandHeight = 120;   // the held-Dia band between the title and the list
constexpr float kTitleHeight = 150;  // the shared frame's title row
constexpr float kRowHeight = 210;
constexpr engine::Color kGem = engine::Color::FromBytes(0x7f, 0xe3, 0xf0);
constexpr ui::PanelLook kRow{ui::look::kDeepViolet, engine::Color::FromBytes(0x8a, 0x5c, 0x9e), 30, 3};
// The face's alpha of 0x30, 48 of 255, lets the row's own face show through the overlay.
constexpr ui::PanelLook kOnceRim{engine::Color::FromBytes(0xe8, 0x5d, 0x8a, 0x30), ui::look::kGold, 30, 6};
constexpr ui::PanelLook kPriceFace{ui::look::kRose, engine::Color::clear(), 40, 0};
constexpr ui::PanelLook kBandFace{engine::Color::FromBytes(0x1f, 0x12, 0x2e), engine::Color::clear(), 26, 0};

// A node stretched over its parent's height, from `left` to `left + width` on the left
// side (width <= 0: to `-width` before the right edge).
engine::GameObject* Span(const char* name, engine::GameObject* parent, float left, float width) {
    engine::GameObject* node = engine::GameObject::Create(name, parent);
    auto& t = node->transform();
    // With the pivot on the left edge, anchoredPosition.x is the node's left edge in both cases
    // below.
    t.pivot = {0, 0.5f};
    if (width > 0) {
        t.anchorMin = {0, 0};
        t.anchorMax = {0, 1};
        t.sizeDelta = {width, 0};
    } else {
        t.anchorMin = {0, 0};
        t.anchorMax = {1, 1};
        // With stretched anchors sizeDelta is added to the parent's width. For left 420 and width
        // -30 in a parent 1000 wide, the node is 1000 - 450 = 550 wide and runs from 420 to 970.
        t.sizeDelta = {width - left, 0};
    }
    t.anchoredPosition = {left, 0};
    return node;
}

engine::Text* Label(engine::GameObject* node, int size, engine::TextAnchor alignment, engine::Color colour,
                    bool bold = false) {
    auto* text = node->AddComponent<engine::Text>();
    text->fontSize = size;
    text->alignment = alignment;
    text->color = colour;
    // Text takes no raycasts, so a tap on it reaches the panel and button behind.
    text->raycastTarget = false;
    if (bold) text->fontStyle = engine::text::FontStyle::Bold;
    return text;
}

void Gem(engine::GameObject* parent, float left, float width, int size) {
    Label(Span("ImgDia", parent, left, width), size, engine::TextAnchor::MiddleCenter, kGem)->SetText("◆");
}

// The band under the title that shows the Dia at hand; answers its value text.
engine::Text* BuildHeldBand(engine::GameObject* frame) {
    engine::GameObject* band = engine::GameObject::Create("DiaAtHand", frame);
    auto& t = band->transform();
    t.anchorMin = {0, 1};
    t.anchorMax = {1, 1};
    t.pivot = {0.5f, 1};
    // The anchors span the frame's width, so -60 leaves 30 free on each side. The band is 100 high
    // and starts 150 below the top; the remaining 20 of kBandHeight is the gap before the list.
    t.sizeDelta = {-60, kBandHeight - 20};
    t.anchoredPosition = {0, -kTitleHeight};
    band->AddComponent<ui::RoundedPanel>()->SetLook(kBandFace);
    Gem(band, 24, 80, 56);
    Label(Span("TxtCaption", band, 110, 360), 40, engine::TextAnchor::MiddleLeft, ui::look::kSoftText)
        ->SetText(TabulaStringLocalize::GetLocalize(Key::DiamondAtHand));
    return Label(Span("TxtDiaValue", band, 420, -30), 44, engine::TextAnchor::MiddleRight, ui::look::kGold, true);
}

}  // namespace

// Builds the row with its widgets but no pack; DiaItemRow::dia fills the texts and decides whether
// the one-time mark shows.
DiaItemRow* BuildDiaItemRow() {
    engine::GameObject* node = engine::GameObject::Create("DiaItemRow");
    node->AddComponent<engine::LayoutElement>()->preferredHeight = kRowHeight;
    auto* face = node->AddComponent<ui::RoundedPanel>();
    face->SetLook(kRow);
    auto* row = node->AddComponent<DiaItemRow>();
    row->button = node->AddComponent<engine::Button>();
    row->button->onClick.AddListener(engine::BindWeak(row, [row] { row->OnClickDone(); }));
    // Created before the gem and the texts, so it comes first among the siblings and lies behind
    // them.
    engine::GameObject* once = engine::GameObject::Create("ImgOnlyOnce", node);
    once->transform().StretchToParent();
    auto* rim = once->AddComponent<ui::RoundedPanel>();
    rim->SetLook(kOnceRim);
    rim->raycastTarget = false;
    once->SetActive(false);
    row->imgOnlyOnce = once;
    Gem(node, 20, 140, 96);
    row->txtName = Label(Span("TxtName", node, 170, 420), 46, engine::TextAnchor::MiddleLeft, ui::look::kText, true);
    engine::GameObject* price = Span("Price", node, 620, -30);
    auto& pt = price->transform();
    // Span stretches over the full height. Bringing both vertical anchors to the middle turns
    // sizeDelta.y into a plain height, so the price face is 110 high and leaves 50 above and below
    // in a row of 210.
    pt.anchorMin.y = pt.anchorMax.y = 0.5f;
    pt.sizeDelta.y = 110;
    auto* priceFace = price->AddComponent<ui::RoundedPanel>();
    priceFace->SetLook(kPriceFace);
    priceFace->raycastTarget = false;
    engine::GameObject* priceText = engine::GameObject::Create("TxtPriceValue", price);
    priceText->transform().StretchToParent();
    row->txtPriceValue = Label(priceText, 44, engine::TextAnchor::MiddleCenter, ui::look::kText, true);
    return row;
}

DiaItems* BuildDiaItems() {
    engine::GameObject* root = engine::GameObject::Create("DiaItemsTemplate");
    // Kept inactive while it is put together, so the menu does not become active before its label
    // and row maker are set.
    root->SetActive(false);
    auto* menu = root->AddComponent<DiaItems>();
    ui::MenuFrame frame = ui::BuildMenuFrame(*menu, TabulaStringLocalize::GetLocalize(Key::DiamondPurchase));
    // The list gives the band its room under the title.
    auto& scroll = frame.scroll->gameObject()->transform();
    // Shrinking by 120 about a centred pivot moves top and bottom by 60 each; the shift down by 60
    // then restores the bottom edge, so only the top gives way, by the full 120.
    scroll.sizeDelta.y -= kBandHeight;
    scroll.anchoredPosition.y -= kBandHeight / 2;
    menu->txtDiaValue = BuildHeldBand(frame.frame);
    menu->diaItemRowPrefab = &BuildDiaItemRow;
    root->SetActive(true);
    return menu;
}

engine::HookToken InstallDiaItems() {
    // The hook builds a new shop on each call rather than sharing one.
    return engine::Hooks::Install<ui::MenuTemplates::DiaItemsPrefab>([]() -> PopupMenuBase* { return BuildDiaItems(); });
}

}  // namespace menus
