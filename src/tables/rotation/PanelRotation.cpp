#include "tables/rotation/PanelRotation.h"

#include <string>
#include <vector>

#include "core/Utilities/PrefKey.h"
#include "engine/PlayerPrefs.h"

namespace Tabula::PanelRotation {
namespace {

// Reads the stored position, treats one outside 0 .. count - 1 as 0, and stores the
// position that follows it.
std::size_t TakePosition(const std::string& key, std::size_t count) {
    int stored = engine::PlayerPrefs::GetInt(key, 0);
    std::size_t position = 0;
    if (stored >= 0 && static_cast<std::size_t>(stored) < count) position = static_cast<std::size_t>(stored);
    std::size_t next = position + 1 < count ? position + 1 : 0;
    engine::PlayerPrefs::SetInt(key, static_cast<int>(next));
    return position;
}

}  // namespace

const TipsRow* ShowNextTip() {
    const auto& rows = Tips::Instance().Rows;
    if (rows.empty()) return nullptr;
    return &rows[TakePosition(Utilities::PrefKey::TipsIndex, rows.size())];
}

const TextADsRow* ShowNextTextAD(std::string_view os) {
    std::vector<const TextADsRow*> candidates;
    for (const auto& row : TextADs::Instance().Rows)
        if (row._OS == os) candidates.push_back(&row);
    if (candidates.empty()) return nullptr;
    return candidates[TakePosition(Utilities::PrefKey::TextADIndex, candidates.size())];
}

}  // namespace Tabula::PanelRotation
