/*
 * Keeps track of which table areas are free and puts order items under the matching scene anchors.
 * Wire must come before Rebuild, which limits the areas to the anchors it was given and marks them
 * free; Show then takes an area and Release gives it back. Items on show are read from the
 * anchors' children, not from a list kept here, and Reseat relies on that to move them onto a
 * rebuilt table.
 */
#include "floor/parts/OrderTable.h"

#include <algorithm>

#include "core/save/TableData.h"
#include "floor/ProductItem.h"
#include "tables/sheets/Products.h"

namespace shopfloor {

void OrderTable::Wire(std::vector<engine::GameObject*> anchors, Prefab prefab) {
    anchors_ = std::move(anchors);
    prefab_ = std::move(prefab);
}

// With size 6 and 4 anchors, areas 0 to 3 come out free. Items already on show are not considered,
// so Reseat has to follow for them to hold areas again.
void OrderTable::Rebuild(std::int32_t tableSize) {
    free_.clear();
    // The scene has one anchor per area of the largest table; never index past them.
    const std::int32_t areas = std::min<std::int32_t>(tableSize, std::int32_t(anchors_.size()));
    for (std::int32_t area = 0; area < areas; ++area) free_.emplace(area, true);
}

void OrderTable::Clear() {
    for (engine::GameObject* anchor : anchors_)
        if (anchor)
            for (engine::GameObject* child : anchor->children()) engine::Destroy(child);
}

bool OrderTable::IsFree(std::int32_t area) const {
    const auto at = free_.find(area);
    // An area outside the current table has no entry and counts as not free.
    return at != free_.end() && at->second;
}

int OrderTable::FreeCount() const {
    return int(std::count_if(free_.begin(), free_.end(), [](const auto& e) { return e.second; }));
}

std::optional<std::int32_t> OrderTable::LowestFree() const {
    // The map is sorted by area, so the first free entry is the lowest: with 0 taken and 1 and 2
    // free, the result is 1.
    const auto free = std::find_if(free_.begin(), free_.end(), [](const auto& e) { return e.second; });
    if (free == free_.end()) return std::nullopt;
    return free->first;
}

void OrderTable::Release(std::int32_t area) { free_[area] = true; }

engine::GameObject* OrderTable::Anchor(std::int32_t area) const {
    return area >= 0 && std::size_t(area) < anchors_.size() ? anchors_[std::size_t(area)] : nullptr;
}

ProductItem* OrderTable::Show(std::int32_t area, const Tabula::ProductsRow* product) {
    engine::GameObject* anchor = Anchor(area);
    if (!product || !anchor) return nullptr;
    free_[area] = false;
    ProductItem* item = prefab_ ? prefab_(anchor) : nullptr;
    if (!item) return nullptr;
    item->product(product);
    item->areaIndex = area;
    item->transform().anchoredPosition = {0, 0};
    item->transform().localScale = {1, 1};
    return item;
}

std::map<std::int32_t, const Tabula::ProductsRow*> OrderTable::ShownOrders() const {
    std::map<std::int32_t, const Tabula::ProductsRow*> shown;
    for (std::size_t area = 0; area < anchors_.size(); ++area) {
        if (!anchors_[area]) continue;
        for (engine::GameObject* child : anchors_[area]->children()) {
            auto* item = child->GetComponent<ProductItem>();
            // Collected items and those waiting to be destroyed are still children of the anchor
            // but no longer count as orders.
            if (item && !item->Collected() && !child->IsDestroyPending()) shown[std::int32_t(area)] = item->product();
        }
    }
    return shown;
}

// Orders at areas 0, 3 and 5 on a fresh table of 2: the first stays, the second moves to 1, the
// third is destroyed. Going up by old area, no item lands on an anchor still to be read.
void OrderTable::Reseat(std::vector<TableItem>& saved) {
    const auto shown = ShownOrders();
    if (shown.empty()) return;  // at scene start the saved orders are not on show yet
    std::vector<TableItem> reseated;
    std::vector<bool> taken(saved.size(), false);
    for (const auto& [oldArea, product] : shown) {
        ProductItem* item = nullptr;
        for (engine::GameObject* child : anchors_[std::size_t(oldArea)]->children())
            if (auto* found = child->GetComponent<ProductItem>(); found && !found->Collected()) item = found;
        if (!item) continue;
        const auto free = LowestFree();
        // The list's size means no saved entry matched; such an item is still moved but is not
        // added to the saved list.
        std::size_t savedAt = saved.size();
        for (std::size_t i = 0; i < saved.size(); ++i)
            if (!taken[i] && saved[i].AreaIndex == oldArea && saved[i].ProductID == product->_ProductID) {
                savedAt = i;
                break;
            }
        if (savedAt < saved.size()) taken[savedAt] = true;
        if (!free) {
            engine::Destroy(item->gameObject());  // a smaller table: the order has no place left
            continue;
        }
        free_[*free] = false;
        item->areaIndex = *free;
        item->gameObject()->SetParent(anchors_[std::size_t(*free)], false);
        if (savedAt < saved.size()) reseated.push_back(TableItem{product->_ProductID, *free});
    }
    saved = std::move(reseated);
}

}  // namespace shopfloor
