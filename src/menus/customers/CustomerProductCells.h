#pragma once
// The nine product cells of a customer, in a row of the list and in the detail: the
// products it wants (grey while not stocked; in the detail of a customer who has not come,
// stocked ones marked as arrived), then olive empty cells.
#include <functional>

#include "engine/scene/GameObject.h"
#include "menus/product/ProductMenuItemsRow.h"
#include "tables/sheets/Customers.h"

namespace menus {

inline constexpr int kCustomerProductCells = 9;
// Grey (0.5, 0.5, 0.5) times yellow (1, 0.92156863, 0.015686275), component-wise.
inline constexpr engine::Color kEmptyProductCell{0.5f, 0.46078432f, 0.007843138f, 1};

using ProductCellMaker = std::function<ProductMenuItemsRow*(engine::GameObject* parent)>;

void BuildCustomerProductCells(const Tabula::CustomersRow& customer, engine::GameObject* container,
                               const ProductCellMaker& maker, bool markArrived);

}  // namespace menus
