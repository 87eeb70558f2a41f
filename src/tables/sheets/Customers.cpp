#include "tables/sheets/Customers.h"

#include "tables/generated/CustomersCells.h"

namespace Tabula {

static_assert(HeaderMatches<CustomersRow, generated::CustomersSheet>(),
              "the Customers sheet's header does not name CustomersRow's columns in column order");

Customers::Customers() : TabulaTable(generated::CustomersCells) {}

const Customers& Customers::Instance() {
    static const Customers instance;
    return instance;
}

}  // namespace Tabula
