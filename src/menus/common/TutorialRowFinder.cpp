#include "menus/common/TutorialRowFinder.h"

#include "floor/TutorialRows.h"
#include "menus/items/ShoppingItemRow.h"
#include "menus/product/ProductMenuItemsRow.h"
#include "tables/sheets/Items.h"
#include "tables/sheets/Products.h"
#include "ui/menus/OpenMenuTag.h"

namespace menus {

namespace {

using shopfloor::tutorial::Row;

template <class RowType, class Id>
engine::GameObject* FindIn(ui::MenuClass menu, Id id) {
    engine::GameObject* open = ui::OpenMenuTag::Find(menu);
    if (!open) return nullptr;
    for (RowType* row : open->GetComponentsInChildren<RowType>(true))
        if (id(*row)) return row->gameObject();
    return nullptr;
}

engine::GameObject* Find(Row row, int id) {
    switch (row) {
        case Row::ShopItem:
            return FindIn<ShoppingItemRow>(ui::MenuClass::ShoppingItems,
                                           [id](const ShoppingItemRow& r) { return r.Item() && r.Item()->_ItemID == id; });
        case Row::ProductMenuProduct:
            return FindIn<ProductMenuItemsRow>(ui::MenuClass::ProductMenuItems, [id](const ProductMenuItemsRow& r) {
                return r.Product() && r.Product()->_ProductID == id;
            });
        case Row::CustomerListCustomer:
        case Row::CustomerDetailProduct:
            break;  // the customer screens are not built yet
    }
    return nullptr;
}

}  // namespace

void InstallTutorialRowFinder() { shopfloor::tutorial::FindRow = Find; }

}  // namespace menus
