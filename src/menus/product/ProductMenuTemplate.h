#pragma once
// The product menu's template: the sheet with the money line and the grid of product
// cells, and the detail panel. Built fresh for every opening, in the current language.
// The customer screens show the same cells in kinds of their own.
#include "engine/render/Math.h"

class ProductMenuItems;
class ProductMenuItemsRow;
namespace engine {
class GameObject;
}

namespace menus {

ProductMenuItems* BuildProductMenu();
// One product cell with name, rank and price (the product menu's kind).
ProductMenuItemsRow* BuildProductCell(engine::GameObject* parent);
// A customer's detail: a smaller cell with name, rank and price, the arrived band over the picture.
ProductMenuItemsRow* BuildCustomerDetailCell(engine::GameObject* parent);
// A row of the customer list: the picture alone, small enough for nine in a row.
ProductMenuItemsRow* BuildCustomerListCell(engine::GameObject* parent);
engine::Vec2 CustomerDetailCellSize();
engine::Vec2 CustomerListCellSize();

}  // namespace menus
