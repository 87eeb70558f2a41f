#pragma once
// The menu templates of the interface root. The menus live in a layer above the shell;
// when it starts it fills these makers, each making a fresh, not yet shown copy of one
// template. An opener whose maker is unset logs a line and opens nothing.
#include <functional>

#include "core/Utilities/VoidDelegate.h"
#include "engine/scene/GameObject.h"

class PopupMenuBase;
namespace Tabula {
struct IllustsRow;
}

namespace ui {

struct MenuTemplates {
    using Maker = std::function<PopupMenuBase*()>;
    Maker ProductMenuItemsPrefab;
    Maker CustomerItemsPrefab;
    Maker ChatItemsPrefab;
    Maker EventChatItemsPrefab;   // a chat list for an event chat
    Maker IllustsAlbumPrefab;
    Maker DiaItemsPrefab;
    Maker ShoppingItemsPrefab;
    Maker SettingsPrefab;
    Maker ShopItemsPrefab;
    // The entries past PopupMenuBase::Show, which only the menus know.
    // After Show of an event chat list: ChatItems.Finish = finish.
    std::function<void(PopupMenuBase& chat, Utilities::VoidDelegate finish)> SetChatFinish;
    // IllustsAlbum.ShowWithIllust(row), in place of Show.
    std::function<void(PopupMenuBase& album, const Tabula::IllustsRow& row)> ShowAlbumWithIllust;
    // The login-bonus panel: makes a copy and shows it (LoginBonusPanel.Show(onCompletion));
    // answers the panel's object.
    std::function<engine::GameObject*(Utilities::VoidDelegate onCompletion)> LoginBonusPanelPref;
    // The back key while the panel is open: the panel closes itself its own way (its
    // completion then closes the menus). Unset, the back key closes the menus.
    std::function<void(engine::GameObject& panel)> LoginBonusPanelBackKey;
};

// The templates in use; the menus layer sets them when it starts, tests set doubles.
MenuTemplates& CurrentMenuTemplates();

}  // namespace ui
