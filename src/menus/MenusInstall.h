#pragma once
// Hands the spending menus' templates (product menu, item shop, shop remodel) to the
// interface root's openers. Run once when the game starts; again changes nothing.
namespace menus {

void InstallMenus();

}  // namespace menus
