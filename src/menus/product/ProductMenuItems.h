#pragma once
// The product menu: every product with its rank, and the detail panel that buys ranks.
#include <functional>

#include "engine/widgets/Text.h"
#include "ui/menus/PopupMenuBase.h"
#include "menus/product/ProductMenuDetail.h"
#include "menus/product/ProductMenuItemsRow.h"

class ProductMenuItems : public PopupMenuBase {
public:
    engine::Text* txtMoney = nullptr;
    // Makes one product cell under the given parent.
    std::function<ProductMenuItemsRow*(engine::GameObject* parent)> ProductMenuItemsRowPrefab;
    ProductMenuDetail* menuDetail = nullptr;

    void ShowMenu() override;
    void ProductMenuSelected(const Tabula::ProductsRow& product);
    void ShowPoductMenuDetail(const Tabula::ProductsRow& product);
    ui::MenuClass menuClass() const override { return ui::MenuClass::ProductMenuItems; }

protected:
    void Start() override;
    // Money can change while the menu is open: the money line follows.
    void Update() override;

private:
    void UpdateMoneyText();
    std::int64_t shownMoney_ = -1;
};
