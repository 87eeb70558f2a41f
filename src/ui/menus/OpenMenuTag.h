#pragma once
// Marks the root of an opened menu with its class, so the openers and CloseMenus find
// it by class. A menu counts as open while its object is active and not being destroyed.
#include <vector>

#include "engine/scene/Component.h"
#include "ui/menus/MenuClass.h"

namespace ui {

class OpenMenuTag : public engine::Component {
public:
    MenuClass menuClass = MenuClass::ProductMenuItems;

    bool IsOpen() const;
    // The open menu of that class, or nullptr.
    static engine::GameObject* Find(MenuClass menuClass);
    static bool IsOpen(MenuClass menuClass) { return Find(menuClass) != nullptr; }
    static bool AnyOpen();
    // Takes a menu off screen now (closed for every lookup in this frame) and destroys it.
    static void Remove(engine::GameObject* menu);
};

}  // namespace ui
