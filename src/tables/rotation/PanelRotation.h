#pragma once
// The tip panel and the text-advertisement panel each show one entry per opening and
// walk through their rows in table order. The position of the next entry is kept by a
// store the core hands down when it starts (the preference store, so it outlasts the
// run); without one every opening shows the first entry, after one log line.
#include <functional>
#include <string_view>

#include "tables/sheets/TextADs.h"
#include "tables/sheets/Tips.h"

namespace Tabula::PanelRotation {

enum class Panel { Tip, TextAD };

struct PositionStore {
    std::function<int(Panel)> read;  // the stored position (0 when none)
    std::function<void(Panel, int)> write;
};
// An empty store takes the current one away.
void SetPositionStore(PositionStore store);

// The tip to show now; stores the position of the next one (after the last, the first).
// A stored position outside the table shows the first tip. nullptr only for an empty table.
const TipsRow* ShowNextTip();

// The same among the text advertisements whose _OS equals `os` (Utilities::Platform::OS())
// exactly, in table order; nullptr when the platform has none.
const TextADsRow* ShowNextTextAD(std::string_view os);

}  // namespace Tabula::PanelRotation
