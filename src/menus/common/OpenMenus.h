#pragma once
// The open menu of a class, as the openers count it: an active object carrying it that
// is not on its way out.
#include "engine/scene/GameObject.h"

namespace menus {

template <class T>
T* OpenMenu() {
    for (T* menu : engine::FindObjectsOfType<T>())
        if (menu->gameObject()->activeInHierarchy() && !menu->gameObject()->IsDestroyPending()) return menu;
    return nullptr;
}

}  // namespace menus
