/*
 * Registers builders for three menus and adds the results of two further installers to the same
 * set of tokens. A builder runs when its hook is called, not during installation, and each lambda
 * names PopupMenuBase* as its return type so that the hooks can treat the menus alike.
 */
#include "menus/MenusInstall.h"

#include "menus/common/TutorialRowFinder.h"
#include "menus/items/ShoppingItems.h"
#include "menus/items/ShoppingItemsTemplate.h"
#include "menus/product/ProductMenuItems.h"
#include "menus/product/ProductMenuTemplate.h"
#include "menus/settings/SettingsMenu.h"
#include "menus/shop/ShopItems.h"
#include "menus/shop/ShopItemsTemplate.h"
#include "ui/menus/MenuTemplates.h"

namespace menus {

engine::HookTokens InstallMenus() {
    namespace Templates = ui::MenuTemplates;
    using engine::Hooks::Install;
    engine::HookTokens tokens;
    tokens.Add(Install<Templates::ProductMenuItemsPrefab>([]() -> PopupMenuBase* { return BuildProductMenu(); }));
    tokens.Add(Install<Templates::ShoppingItemsPrefab>([]() -> PopupMenuBase* { return BuildShoppingItems(); }));
    tokens.Add(Install<Templates::ShopItemsPrefab>([]() -> PopupMenuBase* { return BuildShopItems(); }));
    tokens.Add(InstallTutorialRowFinder());
    tokens.Add(InstallSettings());
    return tokens;
}

}  // namespace menus
