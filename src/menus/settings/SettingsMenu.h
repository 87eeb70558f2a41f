#pragma once
// Hands the interface root the settings menu's template; the application calls this once
// the root exists.
namespace menus {

void InstallSettings();

}  // namespace menus
