/*
 * Keeps one open flag for the menus together with the steps that belong to it: opening sets the
 * flag, hides the footer and turns the effect camera off, and closing reverses these. Show
 * prepares a menu's object, then hands over to the subclass through ShowMenu. CloseMenus tries the
 * menu classes in turn, and one found open runs the closing step before its object is destroyed.
 */
#include "menus/common/MenuBase.h"

#include "core/SystemManager.h"
#include "core/sound/SoundManager.h"
#include "engine/Log.h"
#include "menus/common/MenuLinks.h"
#include "menus/items/ShoppingItems.h"
#include "menus/product/ProductMenuItems.h"
#include "menus/shop/ShopItems.h"
#include "ui/DefaultUI.h"

namespace menus {
namespace {

bool isOpenMenus = false;

template <class T>
bool CloseOne() {
    T* menu = OpenMenu<T>();
    if (!menu) return false;
    CloseMenuStep();
    engine::Destroy(menu->gameObject());
    return true;
}

}  // namespace

void MenuBase::Show() {
    gameObject()->SetName(ClassName());
    if (engine::RectTransform* canvas = DefaultUI::MenuCanvas()) gameObject()->SetParent(canvas->gameObject(), false);
    auto& t = transform();
    t.localScale = {1, 1};
    t.SetLocalPosition({0, 0});
    t.sizeDelta = {0, 0};
    gameObject()->SetActive(true);
    // Destroyed children leave at the end of the frame, so on a rebuild the old rows are still
    // children while ShowMenu adds new ones.
    if (engine::GameObject* contents = contentsParent.Get())
        for (engine::GameObject* child : contents->children()) engine::Destroy(child);
    ShowMenu();
}

void MenuBase::OnClickClose() {
    SoundManager::PlaySE(SE::System_Cancel);
    CloseMenus();
}

void OpenMenuStep(bool showHeaderAD) {
    link::IsActiveAdHeader(showHeaderAD, false);
    DefaultUI::SetActiveFooter(false);
    isOpenMenus = true;
    if (engine::Camera* camera = DefaultUI::CameraSPEffect()) camera->SetEnabled(false);
}

void CloseMenuStep() {
    isOpenMenus = false;
    DefaultUI::SetActiveFooter(true);
    if (engine::Camera* camera = DefaultUI::CameraSPEffect()) camera->SetEnabled(true);
}

bool IsOpenMenus() { return isOpenMenus; }
void SetIsOpenMenus(bool isOpen) { isOpenMenus = isOpen; }

void CloseMenus() {
    CloseOne<ProductMenuItems>();
    if (!SystemManager::IsLevelUP) CloseOne<ShoppingItems>();
    CloseOne<ShopItems>();
    // Runs even when no menu was open or the item shop was kept.
    link::IsActiveAdHeader(false, false);
}

}  // namespace menus
