#include "tables/sheets/Products.h"

#include "tables/generated/ProductsCells.h"

namespace Tabula {

static_assert(HeaderMatches<ProductsRow, generated::ProductsSheet>(),
              "the Products sheet's header does not name ProductsRow's columns in column order");

Products::Products() : TabulaTable(generated::ProductsCells) {}

const Products& Products::Instance() {
    static const Products instance;
    return instance;
}

}  // namespace Tabula
