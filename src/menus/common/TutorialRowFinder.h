#pragma once
// Lets the floor tutorial find the rows it points at in the open menus.
#include "engine/Hooks.h"

namespace menus {

[[nodiscard]] engine::HookToken InstallTutorialRowFinder();

}  // namespace menus
