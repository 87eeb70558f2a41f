#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "tables/family/TabulaRow.h"
#include "tables/family/TabulaTable.h"
#include "tables/generated/IllustsRowIds.h"

namespace Tabula {

// One card of the illustration album.
struct IllustsRow final : TabulaRow<IllustsRow> {
    std::int32_t _IllustsID = 0;
    std::string _Name;
    std::int32_t _UnlockType = 0;
    std::int32_t _Level = 0;
    std::int32_t _Item = 0;
    std::int32_t _Event = 0;
    std::int32_t _Show = 0;

    IllustsRow(std::string_view rowId, CellList cells) { ConvertCells(cells); }

    static constexpr auto Columns() {
        return std::tuple{Column("IllustsID", &IllustsRow::_IllustsID),
                           Column("Name", &IllustsRow::_Name),
                           Column("UnlockType", &IllustsRow::_UnlockType),
                           Column("Level", &IllustsRow::_Level),
                           Column("Item", &IllustsRow::_Item),
                           Column("Event", &IllustsRow::_Event),
                           Column("Show", &IllustsRow::_Show)};
    }
    static constexpr auto IdColumn() { return &IllustsRow::_IllustsID; }
};

// The album's 29 cards.
class Illusts final : public TabulaTable<IllustsRow, generated::IllustsSheet> {
public:
    // The one table, built on the first call.
    static const Illusts& Instance();

private:
    Illusts();
};

}  // namespace Tabula
