#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "tables/family/TabulaRow.h"
#include "tables/family/TabulaTable.h"
#include "tables/generated/EventLinesRowIds.h"

namespace Tabula {

// One line of the chat during the sibling title's heroine's visit.
struct EventLinesRow final : TabulaRow<EventLinesRow> {
    std::int32_t _EventLineID = 0;
    std::int32_t _CustomerID = 0;
    std::string _Type;
    std::string _Value;

    EventLinesRow(std::string_view rowId, CellList cells) { ConvertCells(cells); }

    static constexpr auto Columns() {
        return std::tuple{Column("EventLineID", &EventLinesRow::_EventLineID),
                           Column("CustomerID", &EventLinesRow::_CustomerID),
                           Column("Type", &EventLinesRow::_Type),
                           Column("Value", &EventLinesRow::_Value)};
    }
    static constexpr auto IdColumn() { return &EventLinesRow::_EventLineID; }
};

// The lines of the visit chat.
class EventLines final : public TabulaTable<EventLinesRow, generated::EventLinesSheet> {
public:
    // The one table, built on the first call.
    static const EventLines& Instance();

private:
    EventLines();
};

}  // namespace Tabula
