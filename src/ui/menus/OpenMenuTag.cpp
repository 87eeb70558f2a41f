#include "ui/menus/OpenMenuTag.h"

#include "engine/scene/GameObject.h"

namespace ui {

const char* MenuClassName(MenuClass menuClass) {
    switch (menuClass) {
        case MenuClass::ProductMenuItems: return "ProductMenuItems";
        case MenuClass::CustomerItems: return "CustomerItems";
        case MenuClass::ChatItems: return "ChatItems";
        case MenuClass::IllustsAlbum: return "IllustsAlbum";
        case MenuClass::DiaItems: return "DiaItems";
        case MenuClass::ShoppingItems: return "ShoppingItems";
        case MenuClass::Settings: return "Settings";
        case MenuClass::ShopItems: return "ShopItems";
        case MenuClass::LoginBonusPanel: return "LoginBonusPanel";
    }
    return "Menu";
}

bool OpenMenuTag::IsOpen() const {
    const engine::GameObject* menu = gameObject();
    return !IsDestroyPending() && !menu->IsDestroyPending() && menu->activeInHierarchy();
}

engine::GameObject* OpenMenuTag::Find(MenuClass menuClass) {
    for (OpenMenuTag* tag : engine::FindObjectsOfType<OpenMenuTag>())
        if (tag->menuClass == menuClass && tag->IsOpen()) return tag->gameObject();
    return nullptr;
}

bool OpenMenuTag::AnyOpen() {
    for (OpenMenuTag* tag : engine::FindObjectsOfType<OpenMenuTag>())
        if (tag->IsOpen()) return true;
    return false;
}

void OpenMenuTag::Remove(engine::GameObject* menu) {
    if (!menu) return;
    menu->SetActive(false);
    engine::Destroy(menu);
}

}  // namespace ui
