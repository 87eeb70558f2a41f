#include "tables/sheets/Lines.h"

#include "tables/generated/LinesCells.h"

namespace Tabula {

static_assert(HeaderMatches<LinesRow, generated::LinesSheet>(),
              "the Lines sheet's header does not name LinesRow's columns in column order");

Lines::Lines() : TabulaTable(generated::LinesCells) {}

const Lines& Lines::Instance() {
    static const Lines instance;
    return instance;
}

}  // namespace Tabula
