#pragma once
// Hands the special-event presentation of the interface root what it needs of the shop
// floor: the busy flag and chat badge of the floor running at the time, and the
// illustration show; for as long as the tokens live (the application keeps them).
#include "engine/Hooks.h"

namespace shopfloor {

[[nodiscard]] engine::HookTokens InstallPresentationHooks();

}  // namespace shopfloor
