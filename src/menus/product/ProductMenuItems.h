#pragma once
// The product menu: every product with its rank, and the detail panel that buys ranks.
#include <functional>

#include "engine/widgets/Text.h"
#include "menus/common/MenuBase.h"
#include "menus/product/ProductMenuDetail.h"
#include "menus/product/ProductMenuItemsRow.h"

class ProductMenuItems : public menus::MenuBase {
public:
    engine::Text* txtMoney = nullptr;
    // Makes one product cell under the given parent.
    std::function<ProductMenuItemsRow*(engine::GameObject* parent)> ProductMenuItemsRowPrefab;
    ProductMenuDetail* menuDetail = nullptr;

    void ShowMenu() override;
    void ProductMenuSelected(const Tabula::ProductsRow& product);
    void ShowPoductMenuDetail(const Tabula::ProductsRow& product);
    const char* ClassName() const override { return "ProductMenuItems"; }

protected:
    void Start() override;
};
