#pragma once
// The product menu's template: the sheet with the money line and the grid of product
// cells, and the detail panel. Built fresh for every opening, in the current language.
class ProductMenuItems;
class ProductMenuItemsRow;
namespace engine {
class GameObject;
}

namespace menus {

ProductMenuItems* BuildProductMenu();
// One product cell with name, rank and price (the product menu's kind).
ProductMenuItemsRow* BuildProductCell(engine::GameObject* parent);

}  // namespace menus
