#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "tables/family/TabulaRow.h"
#include "tables/family/TabulaTable.h"
#include "tables/generated/LevelsRowIds.h"

namespace Tabula {

// One appeal level and the points at which it begins.
struct LevelsRow final : TabulaRow<LevelsRow> {
    std::int32_t _LevelID = 0;
    std::int32_t _AppealPoint = 0;

    LevelsRow(std::string_view rowId, CellList cells) { ConvertCells(cells); }

    static constexpr auto Columns() {
        return std::tuple{Column("LevelID", &LevelsRow::_LevelID),
                           Column("AppealPoint", &LevelsRow::_AppealPoint)};
    }
    static constexpr auto IdColumn() { return &LevelsRow::_LevelID; }
};

// The ten appeal levels; the thresholds rise, the first is 0.
class Levels final : public TabulaTable<LevelsRow, generated::LevelsSheet> {
public:
    // The one table, built on the first call.
    static const Levels& Instance();

private:
    Levels();
};

}  // namespace Tabula
