#include "tables/sheets/Dias.h"

#include "tables/generated/DiasCells.h"

namespace Tabula {

static_assert(HeaderMatches<DiasRow, generated::DiasSheet>(),
              "the Dias sheet's header does not name DiasRow's columns in column order");

Dias::Dias() : TabulaTable(generated::DiasCells) {}

const Dias& Dias::Instance() {
    static const Dias instance;
    return instance;
}

}  // namespace Tabula
