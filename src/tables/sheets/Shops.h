#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "tables/family/TabulaRow.h"
#include "tables/family/TabulaTable.h"
#include "tables/generated/ShopsRowIds.h"

namespace Tabula {

// One shop grade.
struct ShopsRow final : TabulaRow<ShopsRow> {
    std::int32_t _ShopID = 0;
    std::string _Name;
    std::int32_t _UnlockLevel = 0;
    std::int32_t _Cost = 0;
    std::int32_t _TableSize = 0;

    ShopsRow(std::string_view rowId, CellList cells) { ConvertCells(cells); }

    static constexpr auto Columns() {
        return std::tuple{Column("ShopID", &ShopsRow::_ShopID),
                           Column("Name", &ShopsRow::_Name),
                           Column("UnlockLevel", &ShopsRow::_UnlockLevel),
                           Column("Cost", &ShopsRow::_Cost),
                           Column("TableSize", &ShopsRow::_TableSize)};
    }
    static constexpr auto IdColumn() { return &ShopsRow::_ShopID; }
};

// The four shop grades the player buys one after another.
class Shops final : public TabulaTable<ShopsRow, generated::ShopsSheet> {
public:
    // The one table, built on the first call.
    static const Shops& Instance();

private:
    Shops();
};

}  // namespace Tabula
