#include "tables/sheets/ProductReleaseRates.h"

#include "tables/generated/ProductReleaseRatesCells.h"

namespace Tabula {

static_assert(HeaderMatches<ProductReleaseRatesRow, generated::ProductReleaseRatesSheet>(),
              "the ProductReleaseRates sheet's header does not name ProductReleaseRatesRow's columns in column order");

ProductReleaseRates::ProductReleaseRates() : TabulaTable(generated::ProductReleaseRatesCells) {}

const ProductReleaseRates& ProductReleaseRates::Instance() {
    static const ProductReleaseRates instance;
    return instance;
}

}  // namespace Tabula
