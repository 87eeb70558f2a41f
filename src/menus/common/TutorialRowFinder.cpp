/*
 * Answers the floor tutorial's question of which object shows a given table row. Find picks the
 * menu and row type for the kind of row asked for, then searches below that menu's open object for
 * a row whose table id matches. A closed menu, an unfilled row or an unknown id leads to null, so
 * the caller must expect no result.
 */
#include "menus/common/TutorialRowFinder.h"

#include "floor/TutorialRows.h"
#include "menus/customers/CustomerItems.h"
#include "menus/customers/CustomerItemsRow.h"
#include "menus/items/ShoppingItemRow.h"
#include "menus/product/ProductMenuItemsRow.h"
#include "tables/sheets/Customers.h"
#include "tables/sheets/Items.h"
#include "tables/sheets/Products.h"
#include "ui/menus/OpenMenuTag.h"

namespace menus {

namespace {

using shopfloor::tutorial::Row;

// Takes the first row for which id answers true. The search includes inactive children, so a match
// does not mean that the row is visible.
template <class RowType, class Id>
engine::GameObject* FindUnder(engine::GameObject* parent, Id id) {
    if (!parent) return nullptr;
    for (RowType* row : parent->GetComponentsInChildren<RowType>(true))
        if (id(*row)) return row->gameObject();
    return nullptr;
}

// When the menu is not open the tag lookup has no object to give, and FindUnder turns that null
// into a null result.
template <class RowType, class Id>
engine::GameObject* FindIn(ui::MenuClass menu, Id id) {
    return FindUnder<RowType>(ui::OpenMenuTag::Find(menu), id);
}

// The product cells of the customer list's open detail panel (the list's own rows have
// cells of the same kind).
engine::GameObject* DetailProductCell(int id) {
    engine::GameObject* open = ui::OpenMenuTag::Find(ui::MenuClass::CustomerItems);
    auto* list = open ? open->GetComponent<CustomerItems>() : nullptr;
    CustomerDetail* detail = list ? list->customerDetail.Get() : nullptr;
    // Closing the detail panel only deactivates it, so a valid reference does not prove that it is
    // open; its activity has to be tested too.
    if (!detail || !detail->gameObject()->activeInHierarchy()) return nullptr;
    return FindUnder<ProductMenuItemsRow>(detail->contentsParent.Get(),
                                          [id](const ProductMenuItemsRow& r) { return r.Product() && r.Product()->_ProductID == id; });
}

engine::GameObject* Find(Row row, int id) {
    switch (row) {
        case Row::ShopItem:
            // Rows without a table row yet are passed over by testing Item() before reading its
            // id; the other searches do the same.
            return FindIn<ShoppingItemRow>(ui::MenuClass::ShoppingItems,
                                           [id](const ShoppingItemRow& r) { return r.Item() && r.Item()->_ItemID == id; });
        case Row::ProductMenuProduct:
            return FindIn<ProductMenuItemsRow>(ui::MenuClass::ProductMenuItems, [id](const ProductMenuItemsRow& r) {
                return r.Product() && r.Product()->_ProductID == id;
            });
        case Row::CustomerListCustomer:
            return FindIn<CustomerItemsRow>(ui::MenuClass::CustomerItems, [id](const CustomerItemsRow& r) {
                return r.Customer() && r.Customer()->_CustomerID == id;
            });
        case Row::CustomerDetailProduct:
            return DetailProductCell(id);
    }
    // Reached only by a value that matches none of the cases.
    return nullptr;
}

}  // namespace

// The caller receives the token of the installation and must not drop it, as the declaration
// demands.
engine::HookToken InstallTutorialRowFinder() { return engine::Hooks::Install<shopfloor::tutorial::FindRow>(Find); }

}  // namespace menus
