/*
 * Lays out the status bar from pills, each a rounded panel carrying one or two text labels. Fixed
 * captions get a TabulaTextLocalize and look after themselves, while the labels for amounts are
 * handed to the Header, which fills them. Nothing made here takes taps, so the bar does not block
 * what lies under it.
 */
#include "ui/header/HeaderTemplate.h"

#include "engine/widgets/Widgets.h"
#include "tables/localize/TabulaTextLocalize.h"
#include "ui/look/ShellLook.h"

namespace ui {
namespace {

using Key = Tabula::Languages::rowIds;

constexpr engine::Color kBand = engine::Color::FromBytes(0x1d, 0x11, 0x2b, 0xf0);
constexpr PanelLook kPill{engine::Color::FromBytes(0x3a, 0x26, 0x52), engine::Color::FromBytes(0x8a, 0x5c, 0x9e), 30, 3};

// A pill with its top-left corner at `at` (from the bar's top-left corner, y down).
engine::GameObject* Pill(const char* name, engine::GameObject* bar, engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject* node = engine::GameObject::Create(name, bar);
    auto& t = node->transform();
    t.anchorMin = t.anchorMax = {0, 1};
    t.pivot = {0, 1};
    // at.y counts downwards but the anchored position counts upwards, hence the sign: {24, 118}
    // becomes {24, -118}.
    t.anchoredPosition = {at.x, -at.y};
    t.sizeDelta = size;
    auto* face = node->AddComponent<RoundedPanel>();
    face->SetLook(kPill);
    face->raycastTarget = false;
    return node;
}

// left and right are the margins inside the pill. The width shrinks by their sum and the centre
// moves by half their difference: margins 30 and 0 in the 1032 wide money pill give a width of
// 1002 moved right by 15, so the text runs from 30 to 1032.
engine::Text* Label(engine::GameObject* pill, float left, float right, int size, engine::TextAnchor alignment,
                    engine::Color colour) {
    engine::GameObject* node = engine::GameObject::Create("Text", pill);
    node->transform().StretchToParent();
    node->transform().sizeDelta = {-(left + right), 0};
    node->transform().anchoredPosition = {(left - right) / 2, 0};
    auto* text = node->AddComponent<engine::Text>();
    text->fontSize = size;
    text->fontStyle = engine::text::FontStyle::Bold;
    text->alignment = alignment;
    text->color = colour;
    text->wrap = false;
    text->raycastTarget = false;
    return text;
}

}  // namespace

Header* BuildHeader(engine::GameObject* parent) {
    engine::GameObject* bar = engine::GameObject::Create("Header", parent);
    auto& t = bar->transform();
    t.anchorMin = {0, 1};
    t.anchorMax = {1, 1};
    t.pivot = {0.5f, 1};
    t.sizeDelta = {0, kHeaderHeight};
    auto* band = bar->AddComponent<engine::Image>();
    band->color = kBand;
    band->raycastTarget = false;  // a bar to read, not to tap
    auto* header = bar->AddComponent<Header>();

    engine::GameObject* rim = engine::GameObject::Create("Rim", bar);
    auto& rt = rim->transform();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 0};
    rt.pivot = {0.5f, 0};
    rt.sizeDelta = {0, 5};
    auto* rimLine = rim->AddComponent<engine::Image>();
    rimLine->color = look::kGold;
    rimLine->raycastTarget = false;

    // Money gets the whole first row: it grows to many digits.
    engine::GameObject* money = Pill("Money", bar, {24, 20}, {1032, 86});
    Label(money, 30, 0, 30, engine::TextAnchor::MiddleLeft, look::kSoftText)
        ->gameObject()->AddComponent<TabulaTextLocalize>(Key::MoneyAtHand);
    // Caption and amount share the pill as two overlapping labels, one aligned left and one right.
    // This one has no text until Header::UpdateState runs.
    header->txtMoney = Label(money, 0, 34, 46, engine::TextAnchor::MiddleRight, look::kText);

    // The second row splits the first row's width: Dia covers 24 to 528 and the level 552 to 1056,
    // with a gap of 24. Its lower edge is at 118 + 64 = 182, inside the bar's 200.
    engine::GameObject* dia = Pill("Dia", bar, {24, 118}, {504, 64});
    Label(dia, 26, 0, 26, engine::TextAnchor::MiddleLeft, look::kSoftText)
        ->gameObject()->AddComponent<TabulaTextLocalize>(Key::DiamondAtHand);
    header->txtDia = Label(dia, 0, 28, 36, engine::TextAnchor::MiddleRight, look::kText);

    engine::GameObject* level = Pill("Level", bar, {552, 118}, {504, 64});
    header->txtLevel = Label(level, 20, 20, 32, engine::TextAnchor::MiddleCenter, look::kGold);
    return header;
}

}  // namespace ui
