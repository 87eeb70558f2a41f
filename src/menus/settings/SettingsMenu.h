#pragma once
// Hands the interface root the settings menu's template (part of InstallMenus).
namespace menus {

void InstallSettings();

}  // namespace menus
