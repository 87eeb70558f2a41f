// The launch-time catch-up: the table is credited with the time since the last login-bonus
// check, as if the game had kept running (the shop floor does the same after a pause).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Utilities/GameSettings.h"
#include "core/save/SaveData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/WallClock.h"
#include "tables/sheets/Shops.h"

namespace {

constexpr float kOrderInterval = Utilities::GameSettings::ProductCallTime;

// Orders read from a file may sit on an area twice or beyond the table; the floor places one
// order per area, so such entries are dropped. Without a shop row only negative areas and
// repeats can be told.
void DropMisplacedOrders(std::vector<TableItem>& items, const Tabula::ShopsRow* shop) {
    const std::size_t before = items.size();
    std::vector<std::int32_t> seen;
    std::erase_if(items, [&](const TableItem& item) {
        const bool outside = item.AreaIndex < 0 || (shop && item.AreaIndex >= shop->_TableSize);
        const bool repeated = std::find(seen.begin(), seen.end(), item.AreaIndex) != seen.end();
        if (outside || repeated) return true;
        seen.push_back(item.AreaIndex);
        return false;
    });
    if (items.size() != before)
        engine::Log::Warning("SaveData: dropped " + std::to_string(before - items.size()) +
                             " saved orders on a repeated or out-of-range table area");
}

// Uniform choice the game's way: each candidate gets a fresh GUID as its key and the
// smallest key wins.
std::int32_t PickUniformly(const std::vector<std::int32_t>& candidates) {
    std::size_t best = 0;
    std::string bestKey;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        std::string key = engine::Random::NewGuid();
        if (i == 0 || key < bestKey) {
            best = i;
            bestKey = std::move(key);
        }
    }
    return candidates[best];
}

}  // namespace

void SaveData::ResumeTableItems() {
    const Tabula::ShopsRow* shop = CurrentShop();
    DropMisplacedOrders(TableData.TableItems, shop);

    if (LoginData.LastLoginDateTime == engine::DateTime::MinValue()) return;  // no check yet

    const float elapsed = float((engine::WallClock::Now() - LoginData.LastLoginDateTime).TotalSeconds());

    const float customerBefore = TableData.CustomerChangeTimeCount;
    const float customerFloor = customerBefore >= 20.0f ? 20.0f : 5.0f;
    TableData.CustomerChangeTimeCount = std::max(customerBefore - elapsed, customerFloor);

    const float leftToNextOrder = kOrderInterval - TableData.ProductCallTimeCount;
    if (elapsed < leftToNextOrder) return;

    const float pastFirstOrder = elapsed - leftToNextOrder;
    TableData.ProductCallTimeCount = std::fmod(pastFirstOrder, kOrderInterval);
    if (!shop) return;  // no table to place on

    std::vector<std::int32_t> freeAreas;
    for (std::int32_t area = 0; area < shop->_TableSize; ++area) {
        const bool taken = std::any_of(TableData.TableItems.begin(), TableData.TableItems.end(),
                                       [&](const TableItem& item) { return item.AreaIndex == area; });
        if (!taken) freeAreas.push_back(area);
    }
    // A long absence owes more orders than any table holds; count only what can be placed.
    const float ratio = pastFirstOrder / kOrderInterval;
    const double owed = std::floor(double(ratio)) + 1.0;
    const std::size_t orders = std::size_t(std::min(owed, double(freeAreas.size())));

    const std::vector<std::int32_t> candidates = EnableProductIDs(NowTableCustomer());
    if (candidates.empty()) return;
    for (std::size_t placed = 0; placed < orders; ++placed) {
        if (TableData.TableItems.size() >= std::size_t(std::max(shop->_TableSize, 0))) break;
        TableData.TableItems.push_back(TableItem{PickUniformly(candidates), freeAreas[placed]});
    }
}
