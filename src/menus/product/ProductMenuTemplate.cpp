/*
 * Builds the widget tree of the product menu and its detail panel, and wires the buttons to their
 * components. One builder makes three kinds of product cell, which differ just in the CellLayout
 * handed to it, so a change in BuildCell reaches the customer screens too. BuildProductMenu sets
 * up the frame, the money line and an empty grid, then attaches the detail panel; the cells come
 * later, when ShowMenu calls the maker stored here. Callbacks are bound weakly to their component.
 */
#include "menus/product/ProductMenuTemplate.h"

#include <algorithm>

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
constexpr engine::Color kStatusBand = engine::Color::FromBytes(0xb8, 0x3a, 0x68, 0xe0);

// The picture pair of one kind: the product and its silhouette over it.
void PicturePair(engine::GameObject* parent, float x, float y, float size, engine::Image** picture, engine::Image** shadow) {
    *picture = Picture("Product", parent, x, y, size, size);
    *shadow = Picture("Shadow", (*picture)->gameObject(), 0, 0, size, size, kSilhouette);
}

// Where a kind of cell puts its parts, from its top-left corner (y down). A text of size 0
// is not carried.
struct CellLayout {
    engine::Vec2 size;
    float picture;        // side of the square picture, centred
    float pictureTop;
    int nameSize;         // a one-line name shrinks to its box; a two-line one wraps
    float nameTop, nameHeight;
    bool nameWraps;
    int levelSize;
    float levelTop;
    int priceSize;
    float priceTop;
    float statusTop;      // the arrived band across the picture's foot
    int statusSize;
};

// The parts are stacked by hand, so moving one means checking its neighbours. The picture runs
// from 16 to 196, where the name begins; the rank line is 24 * 1.5 = 36 high and runs from 238 to
// 274, where the price begins; the price ends at 274 + 39 = 313 of 320.
constexpr CellLayout kMenuCell{{236, 320}, 180, 16, 26, 196, 44, false, 24, 238, 26, 274, 150, 26};
// The name gets 64 units for two wrapped lines, from 126 to 190, just above the rank at 192. The
// arrived band runs from 84 to about 119, inside the picture, which ends at 124.
constexpr CellLayout kDetailCell{{164, 264}, 116, 8, 22, 126, 64, true, 22, 192, 22, 224, 84, 22};
// The zero sizes make BuildCell skip name, rank and price, so those pointers stay null. The 64
// picture in a 72 cell leaves a margin of 4 on each side.
constexpr CellLayout kListCell{{72, 72}, 64, 4, 0, 0, 0, false, 0, 0, 0, 0, 0, 0};

ProductMenuItemsRow* BuildCell(engine::GameObject* parent, const CellLayout& layout) {
    const float w = layout.size.x, h = layout.size.y;
    engine::GameObject* cell = Panel("ProductMenuItemsRow", parent, 0, 0, w, h, kCell);
    auto* row = cell->AddComponent<ProductMenuItemsRow>();
    // The cell's own ground, which a customer screen greys for a product not stocked.
    row->rawImage = cell->GetComponent<ui::RoundedPanel>();
    // A tap goes to the row's own OnClickProductMenu, which calls Selected; whoever creates the
    // cell sets that callback afterwards.
    row->button = cell->AddComponent<engine::Button>();
    row->button->onClick.AddListener(engine::BindWeak(row, [row] { row->OnClickProductMenu(); }));
    // Centres the picture: in the menu cell (236 - 180) / 2 = 28.
    const float x = (w - layout.picture) / 2;
    // Both kinds are built on the same spot, since the product is not known yet;
    // ShowProductPicture later leaves one of them on.
    engine::GameObject* drink = Box("Drink", cell, 0, 0, w, layout.pictureTop + layout.picture);
    PicturePair(drink, x, layout.pictureTop, layout.picture, &row->imgDrinkProduct, &row->imgDrinkProductShadow);
    engine::GameObject* food = Box("Food", cell, 0, 0, w, layout.pictureTop + layout.picture);
    PicturePair(food, x, layout.pictureTop, layout.picture, &row->imgFoodProduct, &row->imgFoodProductShadow);
    if (layout.nameSize) {
        row->txtName = Label("txtName", cell, 4, layout.nameTop, w - 8, layout.nameHeight, layout.nameSize,
                             engine::TextAnchor::MiddleCenter, true);
        row->txtName->wrap = layout.nameWraps;
        // A wrapping name gets fit size 0, which tells ProductMenuItemsRow::Product not to shrink
        // it.
        row->nameFitSize = layout.nameWraps ? 0 : layout.nameSize;
    }
    if (layout.levelSize) {
        row->txtLevel = Label("txtLevel", cell, 4, layout.levelTop, w - 8, layout.levelSize * 1.5f, layout.levelSize);
        row->txtLevel->color = ui::look::kGold;
    }
    if (layout.priceSize) row->txtPrice = Label("txtPrice", cell, 4, layout.priceTop, w - 8, layout.priceSize * 1.5f, layout.priceSize);
    // The status line shows on a band of its own, over the picture, never over the price.
    engine::GameObject* status = Box("txtStatus", cell, 0, layout.statusTop, w, std::max(layout.statusSize * 1.6f, 1.0f));
    status->AddComponent<engine::Image>()->color = kStatusBand;
    row->txtStatus = status->AddComponent<engine::Text>();
    row->txtStatus->fontSize = std::max(layout.statusSize, 1);
    row->txtStatus->fontStyle = engine::text::FontStyle::Bold;
    row->txtStatus->alignment = engine::TextAnchor::MiddleCenter;
    row->txtStatus->color = ui::look::kText;
    // Band and text share this object, so ShowTextStock brings up both by activating it.
    status->SetActive(false);
    return row;
}

}  // namespace

ProductMenuItemsRow* BuildProductCell(engine::GameObject* parent) { return BuildCell(parent, kMenuCell); }
ProductMenuItemsRow* BuildCustomerDetailCell(engine::GameObject* parent) { return BuildCell(parent, kDetailCell); }
ProductMenuItemsRow* BuildCustomerListCell(engine::GameObject* parent) { return BuildCell(parent, kListCell); }
// The sizes come from the same layouts the builder uses, so a caller that spaces its cells by them
// stays in step with a layout change.
engine::Vec2 CustomerDetailCellSize() { return kDetailCell.size; }
engine::Vec2 CustomerListCellSize() { return kListCell.size; }

namespace {

// The component sits on the panel returned by DetailSheet, while the widgets hang under the sheet
// that the same call hands back through its last argument.
ProductMenuDetail* BuildDetail(engine::GameObject* root) {
    engine::GameObject* sheet = nullptr;
    engine::GameObject* panel = DetailSheet(root, "ProductMenuDetail", 330, 1260, &sheet);
    auto* detail = panel->AddComponent<ProductMenuDetail>();
    detail->btnClose = CloseButton(sheet, 820, 24);
    detail->btnClose->onClick.AddListener(engine::BindWeak(detail, [detail] { detail->OnClickClose(); }));

    engine::GameObject* pictures = Box("Pictures", sheet, 270, 70, 400, 400);
    // Both pairs fill the same 400 square; they rely on one kind being switched off.
    PicturePair(pictures, 0, 0, 400, &detail->imgDrinkProduct, &detail->imgDrinkProductShadow);
    PicturePair(pictures, 0, 0, 400, &detail->imgFoodProduct, &detail->imgFoodProductShadow);
    detail->animationStars = Box("animationStars", sheet, 0, 40, 940, 460);
    // The remainder picks the column and the integer division the row: stars 0 to 3 land at (130,
    // 30), (710, 30), (130, 360) and (710, 360), the corners around the picture.
    for (int i = 0; i < 4; ++i) {
        engine::Text* star = Label("Star", detail->animationStars, 130.f + (i % 2) * 580, 30.f + (i / 2) * 330, 100, 100, 90);
        star->SetText("★");
        star->color = ui::look::kGold;
    }

    detail->txtStatus = Label("txtStatus", sheet, 40, 490, 860, 70, 44, engine::TextAnchor::MiddleCenter, true);
    detail->txtStatus->color = ui::look::kGold;
    // The shop level and the rank start at the same height, 570, and the maximum-rank message
    // overlaps the price block below. Showing both of such a pair would draw one over the other.
    detail->txtShopLevel = Label("txtShopLevel", sheet, 40, 570, 860, 60, 36);
    detail->txtRank = Label("txtRank", sheet, 40, 570, 860, 80, 48, engine::TextAnchor::MiddleCenter, true);
    detail->txtMaxRankMessage = Label("txtMaxRankMessage", sheet, 60, 680, 820, 460, 40);

    // The price block: selling price, money at hand, the next rank's price and the button.
    engine::GameObject* block = Box("vLayoutGroup", sheet, 60, 660, 820, 560);
    // The group stacks its children in the order they are created, which is why the lines and the
    // button below are all given position 0, 0.
    auto* column = block->AddComponent<engine::VerticalLayoutGroup>();
    column->childControlWidth = true;
    column->childForceExpandWidth = true;
    detail->vLayoutGroup = column;
    engine::GameObject* selling = AmountLine("SellingPrice", block, 0, 0, 96, T(Key::Sellfor), &detail->txtSellingPriceValue, 34, 38);
    // The rank is placed inside the selling-price line, so hiding that line hides the rank with
    // it.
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
    // The cell size given here repeats kMenuCell.size; change the two together, or the grid's
    // slots no longer fit the cells.
    menu->contentsParent = engine::WeakRef<engine::GameObject>(ScrollGrid(frame.sheet, 20, 200, kSheetW - 40, kSheetH - 230, {236, 320}, 4, 16));
    menu->ProductMenuItemsRowPrefab = BuildProductCell;
    menu->menuDetail = BuildDetail(frame.root);
    // Activated last, when the fields that Start and ShowMenu read, such as menuDetail and the
    // cell maker, are already set.
    frame.root->SetActive(true);
    return menu;
}

}  // namespace menus
