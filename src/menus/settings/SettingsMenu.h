#pragma once
// Hands the interface root the settings menu's template (part of InstallMenus).
#include "engine/Hooks.h"

namespace menus {

[[nodiscard]] engine::HookToken InstallSettings();

}  // namespace menus
