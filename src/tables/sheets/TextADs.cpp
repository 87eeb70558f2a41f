#include "tables/sheets/TextADs.h"

#include "tables/generated/TextADsCells.h"

namespace Tabula {

static_assert(HeaderMatches<TextADsRow, generated::TextADsSheet>(),
              "the TextADs sheet's header does not name TextADsRow's columns in column order");

TextADs::TextADs() : TabulaTable(generated::TextADsCells) {}

const TextADs& TextADs::Instance() {
    static const TextADs instance;
    return instance;
}

}  // namespace Tabula
