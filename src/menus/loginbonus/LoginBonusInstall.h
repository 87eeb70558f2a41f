#pragma once
// Hands the interface root its maker of the login-bonus panel and the panel's own way of
// answering the back key; the application calls this once the root exists.
#include "engine/Hooks.h"

namespace menus {

[[nodiscard]] engine::HookTokens InstallLoginBonusPanel();

}  // namespace menus
