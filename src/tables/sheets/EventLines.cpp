#include "tables/sheets/EventLines.h"

#include "tables/generated/EventLinesCells.h"

namespace Tabula {

static_assert(HeaderMatches<EventLinesRow, generated::EventLinesSheet>(),
              "the EventLines sheet's header does not name EventLinesRow's columns in column order");

EventLines::EventLines() : TabulaTable(generated::EventLinesCells) {}

const EventLines& EventLines::Instance() {
    static const EventLines instance;
    return instance;
}

}  // namespace Tabula
