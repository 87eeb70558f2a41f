#pragma once
// What the application core asks of the layers above it (engine/Hooks.h). The interface
// root fills the dialog and menu slots while it lives; the shop floor fills the
// sibling-title slot while its scene runs.
#include <functional>
#include <string>

#include "engine/Hooks.h"

namespace core {

// The quit question: style YesNo with the style's own labels; the dialog closes itself on
// either button, then calls that button's action.
struct QuitDialog {
    std::string title;
    std::function<void()> yes;
    std::function<void()> no;
};

// The network-error dialog (and the unreadable-save dialog, which has the same shape).
struct NetworkErrorDialog {
    bool yesNo = false;         // DialogStyle YesNo, else OK
    std::string title;
    std::string yesLabel;       // "" keeps the label the style gives the button
    std::function<void()> yes;  // may be empty; any button also closes the dialog
    std::string noLabel;
    std::function<void()> no;
};

namespace hooks {

// The modal dialog shows these; unfilled, the manager only logs them.
struct ShowQuitDialog : engine::HookSlot<void(QuitDialog)> {};
struct ShowNetworkErrorDialog : engine::HookSlot<void(NetworkErrorDialog)> {};
// DefaultUI::IsOpenMenus and DefaultUI::CloseMenus: unfilled, no menu counts as open.
struct IsOpenMenus : engine::HookSlot<bool()> {};
struct CloseMenus : engine::HookSlot<void()> {};
// True while a panel that answers the back key itself is open (the web view panel, an ad
// or store screen); that frame's back key is the panel's alone.
struct IsBackKeyTaken : engine::HookSlot<bool()> {};
// The shop floor's sibling-title visit, run when the sibling title is found and its event
// is due (SystemManager::Salvora1InstalledEvent).
struct Salvora1Installed : engine::HookSlot<void()> {};

}  // namespace hooks
}  // namespace core
