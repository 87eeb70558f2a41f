#pragma once
// The item shop's template: the appeal block, the money line, the three tabs with their
// row kinds, and the detail panel. Built fresh for every opening, in the current language.
class ShoppingItems;

namespace menus {

ShoppingItems* BuildShoppingItems();

}  // namespace menus
