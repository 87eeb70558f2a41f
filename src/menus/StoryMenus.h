#pragma once
// Hands the interface root the templates of the chat (list and visit chat), the album and
// the customer list; the application calls this once the root exists.
#include "engine/Hooks.h"

namespace menus {

[[nodiscard]] engine::HookTokens InstallStoryMenus();

}  // namespace menus
