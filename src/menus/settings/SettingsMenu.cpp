/*
 * Registers the settings menu with the shared menu templates, through a hook that calls
 * Settings::Instantiate on each request.
 */
#include "menus/settings/SettingsMenu.h"

#include "menus/settings/Settings.h"
#include "ui/menus/MenuTemplates.h"

namespace menus {

engine::HookToken InstallSettings() {
    return engine::Hooks::Install<ui::MenuTemplates::SettingsPrefab>(
        [] { return static_cast<PopupMenuBase*>(Settings::Instantiate()); });
}

}  // namespace menus
