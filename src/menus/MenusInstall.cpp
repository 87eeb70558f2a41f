#include "menus/MenusInstall.h"

#include "core/SystemManager.h"
#include "menus/common/MenuBase.h"
#include "menus/items/ShoppingItems.h"
#include "menus/items/ShoppingItemsTemplate.h"
#include "menus/product/ProductMenuItems.h"
#include "menus/product/ProductMenuTemplate.h"
#include "menus/shop/ShopItems.h"
#include "menus/shop/ShopItemsTemplate.h"
#include "ui/DefaultUI.h"

namespace menus {

void InstallMenus() {
    DefaultUI::SetMenuOpener(DefaultUI::MenuKind::ProductMenu, [] {
        OpenOnce<ProductMenuItems>(std::function<ProductMenuItems*()>(BuildProductMenu), true);
    });
    DefaultUI::SetMenuOpener(DefaultUI::MenuKind::Items, [] {
        OpenOnce<ShoppingItems>(std::function<ShoppingItems*()>(BuildShoppingItems), false);
    });
    DefaultUI::SetMenuOpener(DefaultUI::MenuKind::Shop, [] {
        OpenOnce<ShopItems>(std::function<ShopItems*()>(BuildShopItems), true);
    });
    SystemManager::IsOpenMenusHook = [] { return IsOpenMenus(); };
    SystemManager::CloseMenusHook = [] { CloseMenus(); };
}

}  // namespace menus
