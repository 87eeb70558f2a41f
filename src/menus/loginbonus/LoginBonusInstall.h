#pragma once
// Hands the interface root its maker of the login-bonus panel and the panel's own way of
// answering the back key; the application calls this once the root exists.
namespace menus {

void InstallLoginBonusPanel();

}  // namespace menus
