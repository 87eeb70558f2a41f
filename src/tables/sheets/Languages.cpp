#include "tables/sheets/Languages.h"

#include "tables/generated/LanguagesCells.h"

namespace Tabula {

static_assert(HeaderMatches<LanguagesRow, generated::LanguagesSheet>(),
              "the Languages sheet's header does not name LanguagesRow's columns in column order");

Languages::Languages() : TabulaTable(generated::LanguagesCells) {}

const Languages& Languages::Instance() {
    static const Languages instance;
    return instance;
}

}  // namespace Tabula
