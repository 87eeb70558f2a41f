#pragma once
// Hands the menus' templates (product menu, item shop, shop remodel, settings) to the
// interface root's openers, and the menu rows to the floor tutorial, for as long as the
// tokens live.
#include "engine/Hooks.h"

namespace menus {

[[nodiscard]] engine::HookTokens InstallMenus();

}  // namespace menus
