#pragma once
// The menu templates of the interface root. The menus live in a layer above the shell;
// when it starts it fills these slots (engine/Hooks.h), each maker making a fresh, not
// yet shown copy of one template. An opener whose maker is unfilled logs a line and
// opens nothing.
#include <functional>

#include "core/Utilities/VoidDelegate.h"
#include "engine/Hooks.h"
#include "engine/scene/GameObject.h"

class PopupMenuBase;
namespace Tabula {
struct IllustsRow;
}

namespace ui::MenuTemplates {

using Maker = engine::HookSlot<PopupMenuBase*()>;
struct ProductMenuItemsPrefab : Maker {};
struct CustomerItemsPrefab : Maker {};
struct ChatItemsPrefab : Maker {};
struct EventChatItemsPrefab : Maker {};  // a chat list for an event chat
struct IllustsAlbumPrefab : Maker {};
struct DiaItemsPrefab : Maker {};
struct ShoppingItemsPrefab : Maker {};
struct SettingsPrefab : Maker {};
struct ShopItemsPrefab : Maker {};

// The entries past PopupMenuBase::Show, which only the menus know.
// After Show of an event chat list: ChatItems.Finish = finish.
struct SetChatFinish : engine::HookSlot<void(PopupMenuBase& chat, Utilities::VoidDelegate finish)> {};
// IllustsAlbum.ShowWithIllust(row), in place of Show.
struct ShowAlbumWithIllust : engine::HookSlot<void(PopupMenuBase& album, const Tabula::IllustsRow& row)> {};
// DiaItems.UpdateDia: the open paid-currency shop shows the held Dia again.
struct UpdateDia : engine::HookSlot<void(PopupMenuBase& dia)> {};
// The login-bonus panel: makes a copy and shows it (LoginBonusPanel.Show(onCompletion));
// answers the panel's object.
struct LoginBonusPanelPref : engine::HookSlot<engine::GameObject*(Utilities::VoidDelegate onCompletion)> {};
// The back key while the panel is open: the panel closes itself its own way (its
// completion then closes the menus). Unfilled, the back key closes the menus.
struct LoginBonusPanelBackKey : engine::HookSlot<void(engine::GameObject& panel)> {};

}  // namespace ui::MenuTemplates
