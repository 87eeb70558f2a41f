#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "tables/family/TabulaRow.h"
#include "tables/family/TabulaTable.h"
#include "tables/generated/TextADsRowIds.h"

namespace Tabula {

// One text advertisement: a headline and its article's address.
struct TextADsRow final : TabulaRow<TextADsRow> {
    std::int32_t _TextAD_ID = 0;
    std::string _Value;
    std::string _URL;
    std::string _OS;

    TextADsRow(std::string_view rowId, CellList cells) { ConvertCells(cells); }

    static constexpr auto Columns() {
        return std::tuple{Column("TextAD_ID", &TextADsRow::_TextAD_ID),
                           Column("Value", &TextADsRow::_Value),
                           Column("URL", &TextADsRow::_URL),
                           Column("OS", &TextADsRow::_OS)};
    }
    static constexpr auto IdColumn() { return &TextADsRow::_TextAD_ID; }
};

// The text advertisements, two per platform.
class TextADs final : public TabulaTable<TextADsRow, generated::TextADsSheet> {
public:
    // The one table, built on the first call.
    static const TextADs& Instance();

private:
    TextADs();
};

}  // namespace Tabula
