#include "menus/product/ProductMenuTemplate.h"

#include "engine/widgets/Widgets.h"
#include "menus/common/MenuFrame.h"
#include "menus/common/MenuWidgets.h"
#include "menus/product/ProductMenuItems.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/look/ShellLook.h"

namespace menus {
namespace {

using namespace widgets;
using Key = Tabula::Languages::rowIds;
const std::string& T(Key key) { return TabulaStringLocalize::GetLocalize(key); }

constexpr engine::Color kSilhouette{0.03f, 0.02f, 0.05f, 1};
constexpr ui::PanelLook kCell{engine::Color::FromBytes(0x45, 0x2e, 0x60), engine::Color::FromBytes(0x8a, 0x5c, 0x9e), 24, 3};

// The picture pair of one kind: the product and its silhouette over it.
void PicturePair(engine::GameObject* parent, float x, float y, float size, engine::Image** picture, engine::Image** shadow) {
    *picture = Picture("Product", parent, x, y, size, size);
    *shadow = Picture("Shadow", (*picture)->gameObject(), 0, 0, size, size, kSilhouette);
}

}  // namespace

ProductMenuItemsRow* BuildProductCell(engine::GameObject* parent) {
    engine::GameObject* cell = Panel("ProductMenuItemsRow", parent, 0, 0, 236, 320, kCell);
    auto* row = cell->AddComponent<ProductMenuItemsRow>();
    row->button = cell->AddComponent<engine::Button>();
    row->button->onClick.AddListener(engine::BindWeak(row, [row] { row->OnClickProductMenu(); }));
    engine::GameObject* drink = Box("Drink", cell, 0, 0, 236, 200);
    PicturePair(drink, 28, 16, 180, &row->imgDrinkProduct, &row->imgDrinkProductShadow);
    engine::GameObject* food = Box("Food", cell, 0, 0, 236, 200);
    PicturePair(food, 28, 16, 180, &row->imgFoodProduct, &row->imgFoodProductShadow);
    row->txtName = Label("txtName", cell, 8, 196, 220, 44, 26, engine::TextAnchor::MiddleCenter, true);
    row->txtLevel = Label("txtLevel", cell, 8, 238, 220, 36, 24);
    row->txtLevel->color = ui::look::kGold;
    row->txtPrice = Label("txtPrice", cell, 8, 274, 220, 38, 26);
    row->txtStatus = Label("txtStatus", cell, 8, 274, 220, 38, 26);
    row->txtStatus->gameObject()->SetActive(false);
    return row;
}

namespace {

ProductMenuDetail* BuildDetail(engine::GameObject* root) {
    engine::GameObject* sheet = nullptr;
    engine::GameObject* panel = DetailSheet(root, "ProductMenuDetail", 330, 1260, &sheet);
    auto* detail = panel->AddComponent<ProductMenuDetail>();
    detail->btnClose = CloseButton(sheet, 820, 24);
    detail->btnClose->onClick.AddListener(engine::BindWeak(detail, [detail] { detail->OnClickClose(); }));

    engine::GameObject* pictures = Box("Pictures", sheet, 270, 70, 400, 400);
    PicturePair(pictures, 0, 0, 400, &detail->imgDrinkProduct, &detail->imgDrinkProductShadow);
    PicturePair(pictures, 0, 0, 400, &detail->imgFoodProduct, &detail->imgFoodProductShadow);
    detail->animationStars = Box("animationStars", sheet, 0, 40, 940, 460);
    for (int i = 0; i < 4; ++i) {
        engine::Text* star = Label("Star", detail->animationStars, 130.f + (i % 2) * 580, 30.f + (i / 2) * 330, 100, 100, 90);
        star->SetText("★");
        star->color = ui::look::kGold;
    }

    detail->txtStatus = Label("txtStatus", sheet, 40, 490, 860, 70, 44, engine::TextAnchor::MiddleCenter, true);
    detail->txtStatus->color = ui::look::kGold;
    detail->txtShopLevel = Label("txtShopLevel", sheet, 40, 570, 860, 60, 36);
    detail->txtRank = Label("txtRank", sheet, 40, 570, 860, 80, 48, engine::TextAnchor::MiddleCenter, true);
    detail->txtMaxRankMessage = Label("txtMaxRankMessage", sheet, 60, 680, 820, 460, 40);

    // The price block: selling price, money at hand, the next rank's price and the button.
    engine::GameObject* block = Box("vLayoutGroup", sheet, 60, 660, 820, 560);
    auto* column = block->AddComponent<engine::VerticalLayoutGroup>();
    column->childControlWidth = true;
    column->childForceExpandWidth = true;
    detail->vLayoutGroup = column;
    engine::GameObject* selling = AmountLine("SellingPrice", block, 0, 0, 96, T(Key::Sellfor), &detail->txtSellingPriceValue, 34, 38);
    detail->txtSellingRank = Label("txtSellingRank", selling, 200, 0, 200, 96, 30, engine::TextAnchor::MiddleLeft);
    detail->txtSellingRank->color = ui::look::kGold;
    AmountLine("Money", block, 0, 0, 96, T(Key::MoneyAtHand), &detail->txtMoneyValue, 34, 38);
    AmountLine("PurchasePrice", block, 0, 0, 96, T(Key::PurchasePrice), &detail->txtPurchasePriceValue, 34, 38);
    engine::Text* buyLabel = nullptr;
    detail->btnPurchase = FaceButton("btnPurchase", block, 0, 0, 820, 130, ui::look::kConfirmButton, &buyLabel, 44);
    buyLabel->SetText(T(Key::Purchasebutton));
    detail->btnPurchase->onClick.AddListener(engine::BindWeak(detail, [detail] { detail->OnClickPurchars(); }));
    return detail;
}

}  // namespace

ProductMenuItems* BuildProductMenu() {
    MenuFrame frame = BuildMenuFrame("ProductMenuItems", T(Key::ProductList));
    auto* menu = frame.root->AddComponent<ProductMenuItems>();
    frame.btnClose->onClick.AddListener(engine::BindWeak(menu, [menu] { menu->OnClickClose(); }));
    menu->txtMoney = Label("txtMoney", frame.sheet, 40, 120, kSheetW - 80, 70, 38, engine::TextAnchor::MiddleRight, true);
    menu->contentsParent = engine::WeakRef<engine::GameObject>(ScrollGrid(frame.sheet, 20, 200, kSheetW - 40, kSheetH - 230, {236, 320}, 4, 16));
    menu->ProductMenuItemsRowPrefab = BuildProductCell;
    menu->menuDetail = BuildDetail(frame.root);
    frame.root->SetActive(true);
    return menu;
}

}  // namespace menus
