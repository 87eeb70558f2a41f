#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "tables/family/TabulaRow.h"
#include "tables/family/TabulaTable.h"
#include "tables/generated/ItemsRowIds.h"

namespace Tabula {

// One item of the item shop.
struct ItemsRow final : TabulaRow<ItemsRow> {
    std::int32_t _ItemID = 0;
    std::int32_t _Type = 0;
    std::string _Name;
    std::int32_t _GameMoney = 0;
    std::int32_t _PurchaseMoney = 0;
    std::int32_t _AppealPoint = 0;

    ItemsRow(std::string_view rowId, CellList cells) { ConvertCells(cells); }

    static constexpr auto Columns() {
        return std::tuple{Column("ItemID", &ItemsRow::_ItemID),
                           Column("Type", &ItemsRow::_Type),
                           Column("Name", &ItemsRow::_Name),
                           Column("GameMoney", &ItemsRow::_GameMoney),
                           Column("PurchaseMoney", &ItemsRow::_PurchaseMoney),
                           Column("AppealPoint", &ItemsRow::_AppealPoint)};
    }
    static constexpr auto IdColumn() { return &ItemsRow::_ItemID; }
};

// The item shop's 21 items.
class Items final : public TabulaTable<ItemsRow, generated::ItemsSheet> {
public:
    // The one table, built on the first call.
    static const Items& Instance();

private:
    Items();
};

}  // namespace Tabula
