#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "tables/family/TabulaRow.h"
#include "tables/family/TabulaTable.h"
#include "tables/generated/LanguagesRowIds.h"

namespace Tabula {

// The four texts of one key. The English text keeps its edge blanks; the others are trimmed.
struct LanguagesRow final : TabulaRow<LanguagesRow> {
    std::string _Japanase;
    std::string _English;
    std::string _Simplifiedcharacters;
    std::string _TraditionalChinese;

    LanguagesRow(std::string_view rowId, CellList cells) { ConvertCells(cells); }

    static constexpr auto Columns() {
        return std::tuple{Column("Japanase", &LanguagesRow::_Japanase),
                           Column("English", &LanguagesRow::_English, CellText::AsIs),
                           Column("Simplifiedcharacters", &LanguagesRow::_Simplifiedcharacters),
                           Column("TraditionalChinese", &LanguagesRow::_TraditionalChinese)};
    }
};

// Every player-visible text that is shown through a key, in four languages.
class Languages final : public TabulaTable<LanguagesRow, generated::LanguagesSheet> {
public:
    // The one table, built on the first call.
    static const Languages& Instance();

private:
    Languages();
};

}  // namespace Tabula
