#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "tables/family/TabulaRow.h"
#include "tables/family/TabulaTable.h"
#include "tables/generated/TutorialsRowIds.h"

namespace Tabula {

// One page of the tutorial; its shown text comes from the language table.
struct TutorialsRow final : TabulaRow<TutorialsRow> {
    std::int32_t _TutorialID = 0;
    std::string _Text;
    std::int32_t _Scene = 0;
    std::int32_t _Page = 0;
    std::string _Name;

    TutorialsRow(std::string_view rowId, CellList cells) { ConvertCells(cells); }

    static constexpr auto Columns() {
        return std::tuple{Column("TutorialID", &TutorialsRow::_TutorialID),
                           Column("Text", &TutorialsRow::_Text),
                           Column("Scene", &TutorialsRow::_Scene),
                           Column("Page", &TutorialsRow::_Page),
                           Column("Name", &TutorialsRow::_Name)};
    }
    static constexpr auto IdColumn() { return &TutorialsRow::_TutorialID; }
};

// The tutorial pages, each scene's pages together in page order.
class Tutorials final : public TabulaTable<TutorialsRow, generated::TutorialsSheet> {
public:
    // The one table, built on the first call.
    static const Tutorials& Instance();

private:
    Tutorials();
};

}  // namespace Tabula
