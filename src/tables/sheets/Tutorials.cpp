#include "tables/sheets/Tutorials.h"

#include "tables/generated/TutorialsCells.h"

namespace Tabula {

static_assert(HeaderMatches<TutorialsRow, generated::TutorialsSheet>(),
              "the Tutorials sheet's header does not name TutorialsRow's columns in column order");

Tutorials::Tutorials() : TabulaTable(generated::TutorialsCells) {}

const Tutorials& Tutorials::Instance() {
    static const Tutorials instance;
    return instance;
}

}  // namespace Tabula
