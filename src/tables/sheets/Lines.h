#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "tables/family/TabulaRow.h"
#include "tables/family/TabulaTable.h"
#include "tables/generated/LinesRowIds.h"

namespace Tabula {

// One message of the heroine's chat.
struct LinesRow final : TabulaRow<LinesRow> {
    std::int32_t _LineID = 0;
    std::string _EventType;
    std::int32_t _EventValue = 0;
    std::string _MessageType;
    std::string _MessageValue;

    LinesRow(std::string_view rowId, CellList cells) { ConvertCells(cells); }

    static constexpr auto Columns() {
        return std::tuple{Column("LineID", &LinesRow::_LineID),
                           Column("EventType", &LinesRow::_EventType),
                           Column("EventValue", &LinesRow::_EventValue),
                           Column("MessageType", &LinesRow::_MessageType),
                           Column("MessageValue", &LinesRow::_MessageValue)};
    }
    static constexpr auto IdColumn() { return &LinesRow::_LineID; }
};

// The heroine's chat threads, each thread's messages together in play order.
class Lines final : public TabulaTable<LinesRow, generated::LinesSheet> {
public:
    // The one table, built on the first call.
    static const Lines& Instance();

private:
    Lines();
};

}  // namespace Tabula
