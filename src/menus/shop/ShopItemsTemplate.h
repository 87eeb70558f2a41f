#pragma once
// The shop remodel's template: the list of grades and the detail panel. Built fresh for
// every opening, in the current language.
class ShopItems;

namespace menus {

ShopItems* BuildShopItems();

}  // namespace menus
