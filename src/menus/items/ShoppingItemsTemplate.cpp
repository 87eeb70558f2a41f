/*
 * Builds the widget tree of the item shop in code and wires it to the ShoppingItems component.
 * BuildShoppingItems() lays out the appeal block, tabs, notes and scroll grid, then adds the
 * detail panel and activates the root. Rows are not made here but through the maker functions it
 * stores, which the menu calls for each item it lists. Tab order is shared by the captions,
 * colours, cell sizes and row makers, so these lists must change together. Callbacks are bound
 * weakly to the component they call.
 */
#include "menus/items/ShoppingItemsTemplate.h"

#include "engine/render/Texture.h"
#include "engine/widgets/Widgets.h"
#include "menus/common/MenuFrame.h"
#include "menus/common/MenuWidgets.h"
#include "menus/items/ShoppingItems.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/look/Pictures.h"
#include "ui/look/ShellLook.h"
#include "ui/look/ShrinkText.h"

namespace menus {
namespace {

using namespace widgets;
using Key = Tabula::Languages::rowIds;
const std::string& T(Key key) { return TabulaStringLocalize::GetLocalize(key); }

constexpr ui::PanelLook kRowLook{engine::Color::FromBytes(0x45, 0x2e, 0x60), engine::Color::FromBytes(0x8a, 0x5c, 0x9e), 24, 3};
constexpr ui::PanelLook kTrack{engine::Color::FromBytes(0x1d, 0x11, 0x2b), engine::Color::FromBytes(0x8a, 0x5c, 0x9e), 22, 3};
constexpr engine::Color kTabOn = engine::Color::FromBytes(0xe8, 0x5d, 0x8a);
constexpr engine::Color kTabOff = engine::Color::FromBytes(0x5b, 0x56, 0x78);
constexpr engine::Color kBlackOut{0, 0, 0, 0.6f};

std::shared_ptr<engine::Sprite> SpecialPicture() {
    // Created on the first call and then shared by the special rows and the detail panel, so the
    // picture is built once.
    static std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(ui::look::HeartPicture());
    return sprite;
}

// A row: icon on the left, name and prices beside it, the points on the right; the
// black-out cover and, above all, the tap that also answers a locked row.
ShoppingItemRow* BuildRow(engine::GameObject* parent, float w, float h, bool withDia, bool special) {
    engine::GameObject* node = Panel("ShoppingItemRow", parent, 0, 0, w, h, kRowLook);
    auto* row = node->AddComponent<ShoppingItemRow>();
    row->button = node->AddComponent<engine::Button>();
    // The icon is a square with a margin of 16 above and below: a row 170 high gets an icon of
    // 138.
    const float icon = h - 32;
    row->imgIcon = Picture("imgIcon", node, 16, 16, icon, icon);
    if (special) row->imgIcon->sprite = SpecialPicture();
    // The text column starts 20 past the icon and ends 16 before the right edge. For a 960 by 170
    // row, x is 174 and textW is 770.
    const float x = icon + 36, textW = w - x - 16;
    row->txtName = Label("txtName", node, x, 14, textW, 52, 34, engine::TextAnchor::MiddleLeft, true);
    row->txtPrice = Label("txtPrice", node, x, 68, textW, 44, 30, engine::TextAnchor::MiddleLeft);
    // Without Dia the pointer stays null, and ShoppingItemRow::Item() tests it before writing the
    // second price.
    if (withDia) {
        row->txtDia = Label("txtDia", node, x, 112, textW, 44, 30, engine::TextAnchor::MiddleLeft);
        row->txtDia->color = ui::look::kSoftText;
    }
    // On a row 190 high this box spans 132 to 178 and overlaps the Dia line at 112 to 156. The
    // opposite alignment keeps the two texts apart.
    row->txtAppealPoint = Label("txtAppealPoint", node, x, h - 58, textW, 46, 32, engine::TextAnchor::MiddleRight, true);
    row->txtAppealPoint->color = ui::look::kGold;
    row->imgBlackOut = Fill("imgBlackOut", node)->AddComponent<engine::Image>();
    row->imgBlackOut->color = kBlackOut;
    row->imgBlackOut->raycastTarget = false;
    // Rows start unlocked. Item() sets the lock just for Free items, so this default is what the
    // paid rows keep.
    row->imgBlackOut->SetEnabled(false);
    engine::GameObject* tap = Fill("Tap", node);
    // The clear image is there to be hit, not seen: it gives the tap area a graphic over the whole
    // row.
    tap->AddComponent<engine::Image>()->color = engine::Color::clear();
    // The tap goes through its own trigger and not through row->button, because LockIcon()
    // disables that button on a locked row and BuyItem() must still run to show the notice.
    tap->AddComponent<engine::EventTrigger>()->onPointerClick.AddListener(
        engine::BindWeak(row, [row](engine::PointerEventData&) { row->BuyItem(); }));
    return row;
}

ShoppingItemDetail* BuildDetail(engine::GameObject* root) {
    engine::GameObject* sheet = nullptr;
    engine::GameObject* panel = DetailSheet(root, "ShoppingItemDetail", 300, 1360, &sheet);
    auto* detail = panel->AddComponent<ShoppingItemDetail>();
    detail->btnClose = CloseButton(sheet, 820, 24);
    detail->btnClose->onClick.AddListener(engine::BindWeak(detail, [detail] { detail->OnClickClose(); }));
    detail->imgItem = Picture("imgItem", sheet, 320, 60, 300, 300);
    detail->imgSpecialItem = SpecialPicture();
    detail->txtName = Label("txtName", sheet, 40, 380, 860, 70, 46, engine::TextAnchor::MiddleCenter, true);
    detail->txtAppealValue = Label("txtAppealValue", sheet, 40, 450, 860, 60, 40, engine::TextAnchor::MiddleCenter, true);
    detail->txtAppealValue->color = ui::look::kGold;
    // AmountLine hands back the value label through its last argument; the caption is fixed here
    // and only the value changes later.
    AmountLine("HoldMoney", sheet, 60, 540, 80, T(Key::MoneyAtHand), &detail->txtHoldMoneyValue);
    AmountLine("PriceMoney", sheet, 60, 630, 80, T(Key::Price), &detail->txtPriceMoneyValue);
    engine::Text* label = nullptr;
    // label is an out-parameter used for both buttons, so each caption has to be set before the
    // next FaceButton call replaces the pointer.
    detail->btnPurchase = FaceButton("btnPurchase", sheet, 60, 730, 820, 120, ui::look::kConfirmButton, &label, 42);
    label->SetText(T(Key::Spendmoney));
    detail->btnPurchase->onClick.AddListener(engine::BindWeak(detail, [detail] { detail->OnClickPurchase(); }));
    // The group holds both Dia amounts so they can be switched as one. btnDiaPurchase is a child
    // of the sheet, not of this group, so hiding the group does not hide the button.
    detail->groupDiaStatus = Box("groupDiaStatus", sheet, 0, 890, 940, 180);
    AmountLine("HoldDia", detail->groupDiaStatus, 60, 0, 80, T(Key::DiamondAtHand), &detail->txtHoldDiaValue);
    AmountLine("PriceDia", detail->groupDiaStatus, 60, 90, 80, T(Key::Price), &detail->txtPriceDiaValue);
    detail->btnDiaPurchase = FaceButton("btnDiaPurchase", sheet, 60, 1090, 820, 120, ui::look::kThirdButton, &label, 42);
    label->SetText(T(Key::Spenddiamond));
    detail->btnDiaPurchase->onClick.AddListener(engine::BindWeak(detail, [detail] { detail->OnClickDiaPurchase(); }));
    return detail;
}

}  // namespace

ShoppingItems* BuildShoppingItems() {
    MenuFrame frame = BuildMenuFrame("ShoppingItems", T(Key::Item));
    auto* menu = frame.root->AddComponent<ShoppingItems>();
    frame.btnClose->onClick.AddListener(engine::BindWeak(menu, [menu] { menu->OnClickClose(); }));
    engine::GameObject* sheet = frame.sheet;

    // The appeal level with its meter: the bar's left anchor stays at 0, its right one is the fill.
    menu->txtAppealLevel = Label("txtAppealLevel", sheet, 40, 120, 952, 60, 40, engine::TextAnchor::MiddleLeft, true);
    menu->txtAppealLevel->color = ui::look::kGold;
    engine::GameObject* track = Panel("AppealMeter", sheet, 40, 186, 952, 56, kTrack);
    engine::GameObject* bar = engine::GameObject::Create("imgAppealMeter", track);
    auto& bt = bar->transform();
    bt.anchorMin = {0, 0};
    bt.anchorMax = {0, 1};
    bt.pivot = {0, 0.5f};
    // With no extra size, the anchors alone set the bar's width. SetMeter() then needs to move
    // only anchorMax: 0.25 gives 238 of the track's 952.
    bt.sizeDelta = {0, 0};
    menu->imgAppealMeter = bar->AddComponent<engine::Image>();
    menu->imgAppealMeter->color = ui::look::kRose;
    menu->imgAppealMeter->raycastTarget = false;
    menu->txtAppealMeter = Label("txtAppealMeter", track, 0, 0, 952, 56, 32, engine::TextAnchor::MiddleCenter, true);
    menu->txtMoney = Label("txtMoney", sheet, 40, 256, 952, 56, 32, engine::TextAnchor::MiddleRight);

    // Tabs.
    auto* group = Box("Tabs", sheet, 40, 330, 952, 100)->AddComponent<engine::ToggleGroup>();
    // The order must match the item types, since OnClickChange() derives the type from the tab's
    // position.
    const Key captions[3] = {Key::CharmUpItemTitle, Key::PrivilegeItem, Key::Special};
    for (int i = 0; i < 3; ++i) {
        // A white face, so the tab colours tint it as they are.
        // Named by tab, so a script finds each.
        const std::string name = "Tab" + std::to_string(i + 1);
        // Tabs are 308 wide at steps of 322, which leaves gaps of 14. The third starts at 644 and
        // ends at 952, the full width of the box.
        engine::GameObject* tab = Panel(name.c_str(), group->gameObject(), float(i) * 322, 0, 308, 100, {engine::Color::white(), engine::Color::clear(), 26, 0});
        auto* toggle = tab->AddComponent<engine::Toggle>();
        toggle->SetGroup(group);
        // The first tab is the one that matches the Free state set in the menu's constructor, so
        // no change needs to be reported.
        toggle->SetIsOnWithoutNotify(i == 0);
        engine::Text* caption = Label("Label", tab, 20, 0, 268, 100, 32, engine::TextAnchor::MiddleCenter, true);
        caption->SetText(T(captions[i]));
        caption->wrap = false;
        // Runs after the caption is set, since the fitting size depends on the text. With wrapping
        // off, a long caption gets smaller instead of breaking into two lines.
        ui::look::ShrinkToWidth(*caption, 32);
        // A switch reports both the tab that goes off and the one that comes on. Acting on the
        // second alone keeps the list from being rebuilt twice.
        toggle->onValueChanged.AddListener(engine::BindWeak(menu, [menu, toggle](bool on) {
            if (on) menu->OnClickChange(toggle);
        }));
        menu->toggleTabs.push_back(toggle);
    }
    menu->toggleOnImages = {kTabOn, kTabOn, kTabOn};
    menu->toggleOffImages = {kTabOff, kTabOff, kTabOff};
    // The badge sits on the third tab's upper right corner: from x 894 to 958 it reaches 6 past
    // the tab, and it rises 14 above it.
    engine::GameObject* badge = Panel("imgHeartBadge", group->gameObject(), 2 * 322 + 250, -14, 64, 64, {ui::look::kGold, engine::Color::clear(), 32, 0});
    menu->imgHeartBadge = badge->AddComponent<engine::Image>();
    // The visible gold disc comes from the panel's look. This image serves as the menu's handle to
    // the badge object, so it is drawn clear.
    menu->imgHeartBadge->color = engine::Color::clear();
    menu->txtHeartBadge = Label("txtHeartBadge", badge, 0, 0, 64, 64, 30, engine::TextAnchor::MiddleCenter, true);
    badge->SetActive(false);

    // Room for the special tab's three-line note; the other tabs' one line sits in its middle.
    menu->txtDescription = Label("txtDescription", sheet, 40, 432, 952, 176, 32, engine::TextAnchor::MiddleCenter);
    // Shares its box with txtDescription. ChangeItems() activates it on the Special tab only, so
    // its text can be set once here.
    menu->txtDescriptionSP = Label("txtDescriptionSP", sheet, 40, 432, 952, 176, 30, engine::TextAnchor::MiddleCenter);
    menu->txtDescriptionSP->SetText(T(Key::ShopSpecialDescription));
    menu->txtDescriptionSP->color = ui::look::kSoftText;

    // The cell size given here is that of the first tab; ChangeItems() replaces it from
    // toggleGridSize.
    engine::GameObject* contents = ScrollGrid(sheet, 30, 620, kSheetW - 60, kSheetH - 650, {960, 170}, 1, 16);
    if (auto* grid = contents->GetComponent<engine::GridLayoutGroup>()) grid->constraint = engine::GridLayoutGroup::Constraint::Flexible;
    menu->contentsParent = engine::WeakRef<engine::GameObject>(contents);
    // One item a row on every tab: the long names and both prices of the paid items need the width.
    menu->toggleGridSize = {{960, 170}, {960, 190}, {960, 190}};
    // Each maker builds at a fixed size that must equal its tab's entry in toggleGridSize, or the
    // row's inner layout would not fit its cell.
    menu->togglePrefabs = {
        [](engine::GameObject* p) { return BuildRow(p, 960, 170, false, false); },
        [](engine::GameObject* p) { return BuildRow(p, 960, 190, true, false); },
        [](engine::GameObject* p) { return BuildRow(p, 960, 190, true, true); },
    };
    menu->itemDetail = BuildDetail(frame.root);
    // Activation comes after the wiring because ShoppingItems::Start() reads itemDetail and
    // toggleTabs.
    frame.root->SetActive(true);
    return menu;
}

}  // namespace menus
