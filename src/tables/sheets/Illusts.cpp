#include "tables/sheets/Illusts.h"

#include "tables/generated/IllustsCells.h"

namespace Tabula {

static_assert(HeaderMatches<IllustsRow, generated::IllustsSheet>(),
              "the Illusts sheet's header does not name IllustsRow's columns in column order");

Illusts::Illusts() : TabulaTable(generated::IllustsCells) {}

const Illusts& Illusts::Instance() {
    static const Illusts instance;
    return instance;
}

}  // namespace Tabula
