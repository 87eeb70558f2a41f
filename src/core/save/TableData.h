#pragma once
// The served table: who sits there, the two countdowns the shop floor runs, and the orders
// standing on the table areas.
#include <cstdint>
#include <tuple>
#include <vector>

#include "core/Json/JsonMembers.h"
#include "core/Utilities/GameSettings.h"

namespace Tabula {
struct CustomersRow;
}

// One order standing on one table area.
struct TableItem {
    std::int32_t ProductID = 0;  // a product id
    std::int32_t AreaIndex = 0;  // 0 .. the shop's table size - 1

    static constexpr auto JsonMembers() {
        return std::tuple{Json::Member("ProductID", &TableItem::ProductID),
                          Json::Member("AreaIndex", &TableItem::AreaIndex)};
    }
};

struct TableData {
    std::int32_t CustomerID = 1;
    float ProductCallTimeCount = Utilities::GameSettings::ProductCallTime;      // seconds to the next order
    float CustomerChangeTimeCount = Utilities::GameSettings::CustomerChangeTime;  // seconds to the next customer
    std::vector<TableItem> TableItems;

    // Seats the customer: no orders, both countdowns from the customer's intervals.
    void ResetCustomer(const Tabula::CustomersRow& customer);
    // The seated customer's row, or nullptr when the table has no such id.
    const Tabula::CustomersRow* CustomerData() const;

    static constexpr auto JsonMembers() {
        return std::tuple{Json::Member("CustomerID", &TableData::CustomerID),
                          Json::Member("ProductCallTimeCount", &TableData::ProductCallTimeCount),
                          Json::Member("CustomerChangeTimeCount", &TableData::CustomerChangeTimeCount),
                          Json::Member("TableItems", &TableData::TableItems)};
    }
};
