#pragma once
// The common base of the pop-up menus: a menu is a copy of its template, placed on the
// menu canvas, whose content container is rebuilt each time it is shown. Menus are opened
// only through the DefaultUI openers and closed only through DefaultUI::CloseMenus.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "ui/menus/MenuClass.h"

class PopupMenuBase : public engine::Component {
public:
    // The container whose children the menu rebuilds; may be unset.
    engine::WeakRef<engine::GameObject> contentsParent;

    // Names the object after the menu's class, puts it on the menu canvas filling it,
    // clears contentsParent and builds the content. Called again on an open menu, it
    // rebuilds it.
    void Show();
    // Fills contentsParent and the menu's texts.
    virtual void ShowMenu() {}
    // Every menu's close button: the cancel sound, then every menu closes.
    void OnClickClose();

    virtual ui::MenuClass menuClass() const = 0;
};
