#include "tables/sheets/Items.h"

#include "tables/generated/ItemsCells.h"

namespace Tabula {

static_assert(HeaderMatches<ItemsRow, generated::ItemsSheet>(),
              "the Items sheet's header does not name ItemsRow's columns in column order");

Items::Items() : TabulaTable(generated::ItemsCells) {}

const Items& Items::Instance() {
    static const Items instance;
    return instance;
}

}  // namespace Tabula
