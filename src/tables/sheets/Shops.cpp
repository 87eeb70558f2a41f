#include "tables/sheets/Shops.h"

#include "tables/generated/ShopsCells.h"

namespace Tabula {

static_assert(HeaderMatches<ShopsRow, generated::ShopsSheet>(),
              "the Shops sheet's header does not name ShopsRow's columns in column order");

Shops::Shops() : TabulaTable(generated::ShopsCells) {}

const Shops& Shops::Instance() {
    static const Shops instance;
    return instance;
}

}  // namespace Tabula
