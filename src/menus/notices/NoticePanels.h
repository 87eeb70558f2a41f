#pragma once
// Hands the interface root its openers of the tip and text-advertisement panels; the
// application calls this once the root exists.
#include "engine/Hooks.h"

namespace menus {

[[nodiscard]] engine::HookTokens InstallNoticePanels();

}  // namespace menus
