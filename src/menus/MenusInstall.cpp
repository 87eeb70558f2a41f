#include "menus/MenusInstall.h"

#include "menus/items/ShoppingItems.h"
#include "menus/items/ShoppingItemsTemplate.h"
#include "menus/product/ProductMenuItems.h"
#include "menus/product/ProductMenuTemplate.h"
#include "menus/shop/ShopItems.h"
#include "menus/shop/ShopItemsTemplate.h"
#include "ui/menus/MenuTemplates.h"

namespace menus {

void InstallMenus() {
    ui::MenuTemplates& templates = ui::CurrentMenuTemplates();
    templates.ProductMenuItemsPrefab = []() -> PopupMenuBase* { return BuildProductMenu(); };
    templates.ShoppingItemsPrefab = []() -> PopupMenuBase* { return BuildShoppingItems(); };
    templates.ShopItemsPrefab = []() -> PopupMenuBase* { return BuildShopItems(); };
}

}  // namespace menus
