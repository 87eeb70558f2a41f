#include "tables/rotation/PanelRotation.h"

#include <string>
#include <vector>

#include "engine/Log.h"

namespace Tabula::PanelRotation {
namespace {

PositionStore& Store() {
    static PositionStore store;
    return store;
}

// Reads the stored position, treats one outside 0 .. count - 1 as 0, and stores the
// position that follows it.
std::size_t TakePosition(Panel panel, std::size_t count) {
    PositionStore& store = Store();
    if (!store.read || !store.write) {
        static bool warned = false;
        if (!warned) engine::Log::Warning("No store for the panel positions; panels show their first entry");
        warned = true;
        return 0;
    }
    const int stored = store.read(panel);
    std::size_t position = 0;
    if (stored >= 0 && static_cast<std::size_t>(stored) < count) position = static_cast<std::size_t>(stored);
    const std::size_t next = position + 1 < count ? position + 1 : 0;
    store.write(panel, static_cast<int>(next));
    return position;
}

}  // namespace

void SetPositionStore(PositionStore store) { Store() = std::move(store); }

const TipsRow* ShowNextTip() {
    const auto& rows = Tips::Instance().Rows;
    if (rows.empty()) return nullptr;
    return &rows[TakePosition(Panel::Tip, rows.size())];
}

const TextADsRow* ShowNextTextAD(std::string_view os) {
    std::vector<const TextADsRow*> candidates;
    for (const auto& row : TextADs::Instance().Rows)
        if (row._OS == os) candidates.push_back(&row);
    if (candidates.empty()) return nullptr;
    return candidates[TakePosition(Panel::TextAD, candidates.size())];
}

}  // namespace Tabula::PanelRotation
