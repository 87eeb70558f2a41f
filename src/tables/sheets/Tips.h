#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "tables/family/TabulaRow.h"
#include "tables/family/TabulaTable.h"
#include "tables/generated/TipsRowIds.h"

namespace Tabula {

// One tip; its shown text comes from the language table.
struct TipsRow final : TabulaRow<TipsRow> {
    std::int32_t _TipsID = 0;
    std::string _Value;

    TipsRow(std::string_view rowId, CellList cells) { ConvertCells(cells); }

    static constexpr auto Columns() {
        return std::tuple{Column("TipsID", &TipsRow::_TipsID),
                           Column("Value", &TipsRow::_Value)};
    }
    static constexpr auto IdColumn() { return &TipsRow::_TipsID; }
};

// The tips, shown one per opening of the tip panel.
class Tips final : public TabulaTable<TipsRow, generated::TipsSheet> {
public:
    // The one table, built on the first call.
    static const Tips& Instance();

private:
    Tips();
};

}  // namespace Tabula
