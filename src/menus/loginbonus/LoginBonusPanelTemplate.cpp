/*
 * Builds the login-bonus panel's node tree in code and fills the LoginBonusPanel's pointers with
 * the parts. Node is the base of the small helpers: TextAt puts a text on it, Stamp tilts such a
 * text, and Cell and FirstBonusBox combine them into a day cell and a first-time box.
 * MakeLoginBonusPanel lays these out on the body, wires the close button and returns the panel at
 * rest; filling the cells and starting the slide is left to the panel's Show.
 */
#include "menus/loginbonus/LoginBonusPanelTemplate.h"

#include <string>

#include "engine/widgets/Button.h"
#include "menus/loginbonus/LoginBonusPanel.h"
#include "menus/loginbonus/LoginBonusRow.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/look/PanelParts.h"
#include "ui/look/ShellLook.h"

namespace menus {
namespace {

using Key = Tabula::Languages::rowIds;
namespace look = ui::look;

const engine::Color kTicket = engine::Color::FromBytes(0xf2, 0xb1, 0x3c);
const engine::Color kDiamond = engine::Color::FromBytes(0x6c, 0xd6, 0xf0);
const engine::Color kStamp = engine::Color::FromBytes(0xff, 0x4f, 0x7b);
constexpr ui::PanelLook kCell{engine::Color::FromBytes(0x45, 0x2c, 0x63), look::kGold, 24, 3};

// The anchors stay as Create leaves them, so the positions passed here are offsets from those.
engine::GameObject* Node(const char* name, engine::GameObject* parent, engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* node = engine::GameObject::Create(name, parent);
    node->transform().anchoredPosition = position;
    node->transform().sizeDelta = size;
    return node;
}

engine::Text* TextAt(const char* name, engine::GameObject* parent, engine::Vec2 position, engine::Vec2 size, int fontSize,
                     engine::Color color = look::kText) {
    auto* text = Node(name, parent, position, size)->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = color;
    // Labels lie over other widgets and must not catch the taps meant for them.
    text->raycastTarget = false;
    return text;
}

engine::Text* Stamp(const char* name, engine::GameObject* parent, engine::Vec2 position, int fontSize, float width = 200) {
    engine::Text* stamp = TextAt(name, parent, position, {width, 90}, fontSize, kStamp);
    stamp->fontStyle = engine::text::FontStyle::Bold;
    // A translation wider than the box stays on one line instead of breaking into two.
    stamp->wrap = false;
    stamp->gameObject()->transform().localRotation = 12;
    return stamp;
}

LoginBonusRow* Cell(engine::GameObject* parent, int day, engine::Vec2 position) {
    // The temporary string lives until the end of this full expression, so the name pointer stays
    // valid for the whole Node call.
    engine::GameObject* node = Node(("Day" + std::to_string(day)).c_str(), parent, position, {220, 300});
    node->AddComponent<ui::RoundedPanel>()->SetLook(kCell);
    auto* row = node->AddComponent<LoginBonusRow>();
    row->txtDay = TextAt("Day", node, {0, 112}, {200, 56}, 38, look::kGold);
    // Both reward pictures are made at the same spot; the row's SetData later activates the one
    // that matches the day's type.
    auto picture = [&](const char* name, engine::Color color, float side, float turn) {
        engine::GameObject* image = Node(name, node, {0, 12}, {side, side});
        image->transform().localRotation = turn;
        auto* graphic = image->AddComponent<engine::Image>();
        graphic->color = color;
        graphic->raycastTarget = false;
        return graphic;
    };
    row->imgEventTicket = picture("imgEventTicket", kTicket, 110, 0);
    row->imgDiamond = picture("imgDiamond", kDiamond, 80, 45);   // a square on its corner
    row->txtBonusType = TextAt("BonusType", node, {0, -96}, {214, 100}, 24);
    row->txtGet = Stamp("Get", node, {0, 10}, 40);
    // Hidden until SetData shows it on a collected day or PlayGetAnimation lands it on today's
    // cell.
    row->txtGet->gameObject()->SetActive(false);
    return row;
}

// The first-time box of a day: its label and, once granted, its stamp.
engine::GameObject* FirstBonusBox(const char* name, engine::GameObject* parent, float y, engine::Text** label,
                                  engine::Text** stamp) {
    // The node is the return value, while the label and the stamp go out through the two pointers,
    // which are written without a test and so must not be null.
    engine::GameObject* box = Node(name, parent, {0, y}, {920, 110});
    box->AddComponent<ui::RoundedPanel>()->SetLook(kCell);
    *label = TextAt("txtFirstBonus", box, {-60, 0}, {760, 100}, 36);
    (*label)->wrap = false;
    *stamp = Stamp("txtFirstBonusGet", box, {330, 0}, 48, 270);  // the longest of the four "Get" texts
    (*stamp)->SetText(TabulaStringLocalize::GetLocalize(Key::Get));
    (*stamp)->gameObject()->SetActive(false);
    return box;
}

}  // namespace

LoginBonusPanel* MakeLoginBonusPanel() {
    engine::GameObject* root = engine::GameObject::Create("LoginBonusPanel");
    auto& t = root->transform();
    // Anchors in opposite corners make the root follow its parent's size; Show later sets
    // sizeDelta to zero, so that it fills the canvas exactly.
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    look::Backdrop(root);
    auto* panel = root->AddComponent<LoginBonusPanel>();

    // The starting height of 2000 equals kHiddenY in the panel, the place its slide starts from.
    engine::GameObject* body = Node("ContentsArea", root, {0, 2000}, {1000, 1420});
    body->AddComponent<ui::RoundedPanel>()->SetLook(look::kFrame);
    panel->contentsArea = body;
    engine::Text* title = TextAt("Title", body, {0, 620}, {900, 110}, 64, look::kGold);
    title->fontStyle = engine::text::FontStyle::Bold;
    title->SetText(TabulaStringLocalize::GetLocalize(Key::LoginBonus));
    TextAt("Description", body, {0, 530}, {920, 70}, 34, look::kSoftText)
        ->SetText(TabulaStringLocalize::GetLocalize(Key::LoginBonusDescription));

    // The upper row runs from x -345 for day 1 to 345 for day 4, the lower from -230 for day 5 to
    // 230 for day 7. A step of 230 leaves 10 between cells 220 wide. The cells must be added in
    // day order, because the panel takes index 0 as day 1.
    for (int i = 0; i < 7; ++i) {
        const bool top = i < 4;
        const float x = top ? -345.0f + 230.0f * float(i) : -230.0f + 230.0f * float(i - 4);
        panel->listBonusRows.push_back(Cell(body, i + 1, {x, top ? 310.0f : -10.0f}));
    }
    panel->contentsFirstBonusArea3 =
        FirstBonusBox("FirstBonusArea3", body, -240, &panel->txtFirstBonus3, &panel->txtFirstBonusGet3);
    panel->contentsFirstBonusArea7 =
        FirstBonusBox("FirstBonusArea7", body, -370, &panel->txtFirstBonus7, &panel->txtFirstBonusGet7);

    panel->btnClose = look::LabelledButton("btnClose", body, {310, 40, 380, 120}, look::kCancelButton,
                                           TabulaStringLocalize::GetLocalize(Key::Close));
    panel->btnClose->onClick.AddListener(engine::BindWeak(panel, [panel] { panel->OnClickClose(); }));
    // CloseStandBy turns the button on later. The back key reads the same state, so it is held off
    // for as long as the button is.
    panel->btnClose->SetInteractableLook(false);
    return panel;
}

}  // namespace menus
