#include "tables/sheets/Levels.h"

#include "tables/generated/LevelsCells.h"

namespace Tabula {

static_assert(HeaderMatches<LevelsRow, generated::LevelsSheet>(),
              "the Levels sheet's header does not name LevelsRow's columns in column order");

Levels::Levels() : TabulaTable(generated::LevelsCells) {}

const Levels& Levels::Instance() {
    static const Levels instance;
    return instance;
}

}  // namespace Tabula
