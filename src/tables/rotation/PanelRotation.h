#pragma once
// The tip panel and the text-advertisement panel each show one entry per opening and
// walk through their rows in table order. The position of the next entry lives in the
// preference store ("PrefKey.TipsIndex", "PrefKey.TextADIndex") and outlasts the run.
#include <string_view>

#include "tables/sheets/TextADs.h"
#include "tables/sheets/Tips.h"

namespace Tabula::PanelRotation {

// The tip to show now; stores the position of the next one (after the last, the first).
// A stored position outside the table shows the first tip. nullptr only for an empty table.
const TipsRow* ShowNextTip();

// The same among the text advertisements whose _OS equals `os` (Utilities::Platform::OS())
// exactly, in table order; nullptr when the platform has none.
const TextADsRow* ShowNextTextAD(std::string_view os);

}  // namespace Tabula::PanelRotation
