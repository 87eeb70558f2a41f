#pragma once
// The application manager's own dialogs, shown as real dialogs while the interface root
// lives: the quit question and the network-error dialog (the core's dialog slots).
#include "engine/Hooks.h"

namespace ui {

[[nodiscard]] engine::HookTokens InstallSystemDialogs();

}  // namespace ui
