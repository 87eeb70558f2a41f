#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "tables/family/TabulaRow.h"
#include "tables/family/TabulaTable.h"
#include "tables/generated/DiasRowIds.h"

namespace Tabula {

// One pack of the paid currency.
struct DiasRow final : TabulaRow<DiasRow> {
    std::int32_t _DiaID = 0;
    std::int32_t _Count = 0;
    std::int32_t _FreeCount = 0;
    std::int32_t _Price = 0;
    std::string _Identifier;
    bool _Special = false;

    DiasRow(std::string_view rowId, CellList cells) { ConvertCells(cells); }

    static constexpr auto Columns() {
        return std::tuple{Column("DiaID", &DiasRow::_DiaID),
                           Column("Count", &DiasRow::_Count),
                           Column("FreeCount", &DiasRow::_FreeCount),
                           Column("Price", &DiasRow::_Price),
                           Column("Identifier", &DiasRow::_Identifier),
                           Column("Special", &DiasRow::_Special)};
    }
    static constexpr auto IdColumn() { return &DiasRow::_DiaID; }
};

// The seven paid-currency packs; ID_7 is the one-time pack.
class Dias final : public TabulaTable<DiasRow, generated::DiasSheet> {
public:
    // The one table, built on the first call.
    static const Dias& Instance();

private:
    Dias();
};

}  // namespace Tabula
