#pragma once
// The paid-currency shop's template: the shared menu frame with the held-Dia band under
// its title and a column of pack rows; and its registration with the menu openers.
#include "engine/Hooks.h"
#include "menus/dia/DiaItems.h"

namespace menus {

// A fresh shop, not yet shown.
DiaItems* BuildDiaItems();
// A fresh pack row, not yet filled or placed.
DiaItemRow* BuildDiaItemRow();
// DefaultUI::ShowDiaItems opens a shop built here while the token lives; the application
// calls this at start-up.
[[nodiscard]] engine::HookToken InstallDiaItems();

}  // namespace menus
