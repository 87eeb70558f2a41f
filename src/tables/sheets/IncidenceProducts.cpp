#include "tables/sheets/IncidenceProducts.h"

#include "tables/generated/IncidenceProductsCells.h"

namespace Tabula {

static_assert(HeaderMatches<IncidenceProductsRow, generated::IncidenceProductsSheet>(),
              "the IncidenceProducts sheet's header does not name IncidenceProductsRow's columns in column order");

IncidenceProducts::IncidenceProducts() : TabulaTable(generated::IncidenceProductsCells) {}

const IncidenceProducts& IncidenceProducts::Instance() {
    static const IncidenceProducts instance;
    return instance;
}

}  // namespace Tabula
