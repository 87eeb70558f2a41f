#include "menus/settings/SettingsMenu.h"

#include "menus/settings/Settings.h"
#include "ui/menus/MenuTemplates.h"

namespace menus {

void InstallSettings() {
    ui::CurrentMenuTemplates().SettingsPrefab = [] { return static_cast<PopupMenuBase*>(Settings::Instantiate()); };
}

}  // namespace menus
