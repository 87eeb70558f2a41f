#include "tables/sheets/Tips.h"

#include "tables/generated/TipsCells.h"

namespace Tabula {

static_assert(HeaderMatches<TipsRow, generated::TipsSheet>(),
              "the Tips sheet's header does not name TipsRow's columns in column order");

Tips::Tips() : TabulaTable(generated::TipsCells) {}

const Tips& Tips::Instance() {
    static const Tips instance;
    return instance;
}

}  // namespace Tabula
