#include "tables/sheets/ProductGrowthRates.h"

#include "tables/generated/ProductGrowthRatesCells.h"

namespace Tabula {

static_assert(HeaderMatches<ProductGrowthRatesRow, generated::ProductGrowthRatesSheet>(),
              "the ProductGrowthRates sheet's header does not name ProductGrowthRatesRow's columns in column order");

ProductGrowthRates::ProductGrowthRates() : TabulaTable(generated::ProductGrowthRatesCells) {}

const ProductGrowthRates& ProductGrowthRates::Instance() {
    static const ProductGrowthRates instance;
    return instance;
}

}  // namespace Tabula
