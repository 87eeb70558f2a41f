/*
 * Builds the remodel menu's widget tree in code and connects it to the classes that run it.
 * BuildShopItems makes the frame, the scrolling list and the detail panel, and stores BuildRow as
 * the factory that ShopItems::ShowMenu calls for each grade. Rows start in the look of a grade on
 * offer, with the covers, the question mark and the open label hidden; ShopItemRow::shop then
 * switches on what a grade needs. The root is activated last, when the menu's fields are filled.
 */
#include "menus/shop/ShopItemsTemplate.h"

#include "engine/widgets/Widgets.h"
#include "menus/common/MenuFrame.h"
#include "menus/common/MenuWidgets.h"
#include "menus/shop/ShopItems.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/look/ShellLook.h"

namespace menus {
namespace {

using namespace widgets;
using Key = Tabula::Languages::rowIds;
const std::string& T(Key key) { return TabulaStringLocalize::GetLocalize(key); }

constexpr ui::PanelLook kRowLook{engine::Color::FromBytes(0x45, 0x2e, 0x60), engine::Color::FromBytes(0x8a, 0x5c, 0x9e), 24, 3};

// A tint over the whole parent, hidden until a row's state calls for it. It takes no raycasts, so
// it does not catch clicks meant for the button below.
engine::Image* Cover(engine::GameObject* parent, const char* name, engine::Color colour) {
    auto* image = Fill(name, parent)->AddComponent<engine::Image>();
    image->color = colour;
    image->raycastTarget = false;
    image->gameObject()->SetActive(false);
    return image;
}

ShopItemRow* BuildRow(engine::GameObject* parent) {
    // Must match the cell size {960, 330} that BuildShopItems gives the scroll grid.
    constexpr float w = 960, h = 330;
    engine::GameObject* node = Panel("ShopItemRow", parent, 0, 0, w, h, kRowLook);
    // The row component and its button share the panel's node, so the whole row is the click area.
    auto* row = node->AddComponent<ShopItemRow>();
    row->button = node->AddComponent<engine::Button>();
    row->button->onClick.AddListener(engine::BindWeak(row, [row] { row->ClickShop(); }));
    row->imgShop = Picture("imgShop", node, 20, 20, 380, 290);
    // The picture fills its 380 by 290 frame even if its own proportions differ.
    row->imgShop->preserveAspect = false;
    // A light shade of 35 percent black that stays on for grades still to come; shop() removes it
    // for the current and the earlier ones.
    row->imgShopShadow = Picture("imgShopShadow", row->imgShop->gameObject(), 0, 0, 380, 290, {0, 0, 0, 0.35f});
    row->txtRank = Label("txtRank", node, 430, 20, 500, 70, 46, engine::TextAnchor::MiddleLeft, true);
    row->txtRank->color = ui::look::kGold;
    row->txtOpen = Label("txtOpen", node, 760, 20, 180, 70, 34, engine::TextAnchor::MiddleRight, true);
    row->txtOpen->SetText(T(Key::Open));
    row->txtOpen->color = ui::look::kRose;
    row->txtOpen->gameObject()->SetActive(false);
    row->txtTableCount = Label("txtTableCount", node, 430, 110, 510, 60, 34, engine::TextAnchor::MiddleLeft);
    row->txtAppealLevel = Label("txtAppealLevel", node, 430, 175, 510, 60, 34, engine::TextAnchor::MiddleLeft);
    row->txtUpgradeCost = Label("txtUpgradeCost", node, 430, 240, 510, 60, 34, engine::TextAnchor::MiddleLeft);
    row->imgBlack = Cover(node, "imgBlack", {0, 0, 0, 0.45f});
    // The name stays readable over the dark cover: the cover sits under it.
    row->imgBlack->gameObject()->SetSiblingIndex(1);
    // Fully opaque and a child of the picture, so it hides the picture of a later grade completely
    // rather than dimming it.
    row->imgQuestion = Picture("imgQuestion", row->imgShop->gameObject(), 0, 0, 380, 290, {0.1f, 0.06f, 0.16f, 1});
    engine::Text* mark = Label("Mark", row->imgQuestion->gameObject(), 0, 0, 380, 290, 160, engine::TextAnchor::MiddleCenter, true);
    mark->SetText("?");
    mark->color = ui::look::kGold;
    row->imgQuestion->gameObject()->SetActive(false);
    // Added last and, unlike imgBlack, not moved down, so it darkens the texts of an earlier grade
    // as well.
    row->imgFullBlack = Cover(node, "imgFullBlack", {0, 0, 0, 0.72f});
    return row;
}

ShopItemDetail* BuildDetail(engine::GameObject* root) {
    // DetailSheet returns the outer panel and hands back the inner sheet through this pointer. The
    // component sits on the panel while the widgets sit on the sheet, so switching off the
    // component's object hides both.
    engine::GameObject* sheet = nullptr;
    engine::GameObject* panel = DetailSheet(root, "ShopItemDetail", 380, 1160, &sheet);
    auto* detail = panel->AddComponent<ShopItemDetail>();
    detail->btnClose = CloseButton(sheet, 820, 24);
    detail->btnClose->onClick.AddListener(engine::BindWeak(detail, [detail] { detail->OnClickClose(); }));
    detail->imgShop = Picture("imgShop", sheet, 170, 80, 600, 400);
    detail->imgShop->preserveAspect = false;
    // A clear colour keeps the shadow node in place without darkening the picture.
    detail->imgShopShadow = Picture("imgShopShadow", detail->imgShop->gameObject(), 0, 0, 600, 400, engine::Color::clear());
    detail->txtName = Label("txtName", sheet, 40, 500, 860, 70, 48, engine::TextAnchor::MiddleCenter, true);
    detail->txtName->color = ui::look::kGold;
    detail->txtTableCount = Label("txtTableCount", sheet, 40, 580, 860, 56, 36);
    detail->txtAppealLevel = Label("txtAppealLevel", sheet, 40, 640, 860, 56, 36);
    // Each line writes its value label into the given field; ShowWithShop needs both set before it
    // fills in the amounts.
    AmountLine("HoldMoney", sheet, 60, 720, 84, T(Key::MoneyAtHand), &detail->txtHoldMoneyValue);
    AmountLine("UpgradeCost", sheet, 60, 816, 84, T(Key::Charge), &detail->txtUpgradeCostValue);
    // Filled in by FaceButton and used right after, so the caption can be set only once the button
    // exists.
    engine::Text* label = nullptr;
    detail->btnUpgrade = FaceButton("btnUpgrade", sheet, 60, 940, 820, 130, ui::look::kConfirmButton, &label, 44);
    label->SetText(T(Key::Refurbish));
    detail->btnUpgrade->onClick.AddListener(engine::BindWeak(detail, [detail] { detail->OnClickUpgrade(); }));
    return detail;
}

}  // namespace

ShopItems* BuildShopItems() {
    MenuFrame frame = BuildMenuFrame("ShopItems", T(Key::RemodelStore));
    auto* menu = frame.root->AddComponent<ShopItems>();
    // This closes the whole menu, while the detail panel's own close button hides only that panel.
    frame.btnClose->onClick.AddListener(engine::BindWeak(menu, [menu] { menu->OnClickClose(); }));
    // The grid is inset by 36 on the left and is 72 narrower than the sheet, which leaves 36 on
    // the right too.
    menu->contentsParent = engine::WeakRef<engine::GameObject>(ScrollGrid(frame.sheet, 36, 130, kSheetW - 72, kSheetH - 160, {960, 330}, 1, 24));
    menu->shopItemRowPrefab = BuildRow;
    menu->shopItemDetail = BuildDetail(frame.root);
    // Must follow the assignments above: ShopItems::Start returns early without a detail panel,
    // and its buy button would then stay unconnected.
    frame.root->SetActive(true);
    return menu;
}

}  // namespace menus
