#pragma once
// The base of the spending menus: a menu is a fresh copy of its template, placed on the
// menu canvas, whose content container is emptied and refilled each time it is shown.
// Menus open through the DefaultUI openers (at most one of each class) and close
// through menus::CloseMenus, which the back key and every close button use.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace menus {

class MenuBase : public engine::Component {
public:
    // The container whose children the menu rebuilds; may be unset.
    engine::WeakRef<engine::GameObject> contentsParent;

    // Names the object after its class, puts it on the menu canvas filling it, empties
    // contentsParent and builds the content. Called again, it rebuilds.
    void Show();
    virtual void ShowMenu() {}
    // The close button: the cancel sound, then every menu closes.
    void OnClickClose();

    virtual const char* ClassName() const = 0;
};

// An open menu of that class: an active, not departing object carrying it.
template <class T>
T* OpenMenu() {
    for (T* menu : engine::FindObjectsOfType<T>())
        if (menu->gameObject()->activeInHierarchy() && !menu->gameObject()->IsDestroyPending()) return menu;
    return nullptr;
}

// Opens a menu of class T made by maker unless one is open: the footer hides, the menus
// count as open, and the copy is shown. Answers the open menu.
template <class T>
T* OpenOnce(const std::function<T*()>& maker, bool showHeaderAD);
// The opening and closing steps every menu shares; the header banner shows over the
// menus that carry one.
void OpenMenuStep(bool showHeaderAD);
void CloseMenuStep();
// True from an opening until the closing step.
bool IsOpenMenus();
void SetIsOpenMenus(bool isOpen);
// Closes every open spending menu; the item shop stays while its level-up runs.
void CloseMenus();

template <class T>
T* OpenOnce(const std::function<T*()>& maker, bool showHeaderAD) {
    if (T* open = OpenMenu<T>()) return open;
    if (!maker) return nullptr;
    OpenMenuStep(showHeaderAD);
    T* menu = maker();
    if (menu) menu->Show();
    return menu;
}

}  // namespace menus
