#pragma once
// Hands the spending menus to the interface root: its openers make them from these
// templates, and the back key closes them. Run once when the game starts; again changes
// nothing.
namespace menus {

void InstallMenus();

}  // namespace menus
