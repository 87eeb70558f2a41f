#pragma once
// The kinds of pop-up menu, one per menu class: a menu is found by its class, never by a
// stored reference, and at most one of each class is open.
#include <cstdint>

namespace ui {

enum class MenuClass : std::int32_t {
    ProductMenuItems,
    CustomerItems,
    ChatItems,       // the chat list and the event chat list alike
    IllustsAlbum,
    DiaItems,
    ShoppingItems,
    Settings,
    ShopItems,
    LoginBonusPanel, // no PopupMenuBase, but opened and closed by the same rules
};

// The class name; a shown menu's object carries it.
const char* MenuClassName(MenuClass menuClass);

}  // namespace ui
