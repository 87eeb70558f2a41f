/*
 * Lists every product of the products table as a cell and passes a tapped cell's product to the
 * detail panel. The path runs from ShowMenu, which builds the cells, through each cell's Selected
 * callback to ShowWhisProduct. When the panel reports Closed, the menu's Show runs, and the money
 * line is compared with the save each Update.
 */
#include "menus/product/ProductMenuItems.h"

#include "core/SystemManager.h"
#include "core/Utilities/TextFormat.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/sheets/Products.h"

using Key = Tabula::Languages::rowIds;

void ProductMenuItems::Start() {
    if (menuDetail) menuDetail->Closed = engine::BindWeak(this, [this] { Show(); });
}

void ProductMenuItems::Update() {
    if (SystemManager::SaveData().Money != shownMoney_) UpdateMoneyText();
}

void ProductMenuItems::UpdateMoneyText() {
    shownMoney_ = SystemManager::SaveData().Money;
    if (txtMoney)
        txtMoney->SetText(TabulaStringLocalize::GetLocalize(Key::MoneyAtHand) + "  " + Utilities::TextFormat::Amount(shownMoney_) +
                          TabulaStringLocalize::GetLocalize(Key::Yen));
}

void ProductMenuItems::ShowMenu() {
    UpdateMoneyText();
    engine::GameObject* contents = contentsParent.Get();
    if (!contents || !ProductMenuItemsRowPrefab) return;
    // Bound by reference because the cell stores the address of the row it is given; a copy made
    // by the loop would leave that pointer dangling.
    for (const auto& product : Tabula::Products::Instance().Rows) {
        ProductMenuItemsRow* row = ProductMenuItemsRowPrefab(contents);
        if (!row) continue;
        row->Product(product);
        // Named by product, so a script finds a product's cell.
        row->gameObject()->SetName("Product_" + std::to_string(product._ProductID));
        row->Selected = engine::BindWeak(this, [this](const Tabula::ProductsRow& p) { ProductMenuSelected(p); });
        row->transform().localScale = {1, 1};
    }
}

void ProductMenuItems::ProductMenuSelected(const Tabula::ProductsRow& product) { ShowPoductMenuDetail(product); }

void ProductMenuItems::ShowPoductMenuDetail(const Tabula::ProductsRow& product) {
    if (menuDetail) menuDetail->ShowWhisProduct(product);
}
