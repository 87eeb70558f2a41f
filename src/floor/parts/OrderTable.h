#pragma once
// The table's areas and the orders standing on them: which areas the shop's table has,
// which are free, and the order items under their anchors.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"

class ProductItem;
struct TableItem;

namespace Tabula {
struct ProductsRow;
}

namespace shopfloor {

class OrderTable {
public:
    using Prefab = std::function<ProductItem*(engine::GameObject* parent)>;
    void Wire(std::vector<engine::GameObject*> anchors, Prefab prefab);

    // The table of a shop with that many areas, all free; never more than the anchors.
    void Rebuild(std::int32_t tableSize);
    // Every order item goes (the areas keep their state).
    void Clear();

    std::size_t AreaCount() const { return free_.size(); }
    bool Contains(std::int32_t area) const { return free_.count(area) > 0; }
    bool IsFree(std::int32_t area) const;
    int FreeCount() const;
    std::optional<std::int32_t> LowestFree() const;
    void Release(std::int32_t area);

    // Takes the area and makes its order item (nullptr without an anchor or a template).
    ProductItem* Show(std::int32_t area, const Tabula::ProductsRow* product);
    // The orders on show, by area (what a player sees on the table).
    std::map<std::int32_t, const Tabula::ProductsRow*> ShownOrders() const;
    // Orders on show keep their order and move to the lowest areas; their saved records
    // follow them, so no area holds two orders and the save matches the table.
    void Reseat(std::vector<TableItem>& saved);

    std::size_t AnchorCount() const { return anchors_.size(); }
    engine::GameObject* Anchor(std::int32_t area) const;

private:
    std::vector<engine::GameObject*> anchors_;
    Prefab prefab_;
    std::map<std::int32_t, bool> free_;  // area -> free
};

}  // namespace shopfloor
