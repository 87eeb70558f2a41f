/*
 * Asks the menus' hook for a row and logs a warning when none comes back, still returning the
 * null.
 */
#include "floor/TutorialRows.h"

#include <string>

#include "engine/Log.h"

namespace shopfloor::tutorial {

engine::GameObject* MenuRow(Row row, int id) {
    engine::GameObject* found = engine::Hooks::Call<FindRow>(row, id);
    if (!found) engine::Log::Warning("Tutorial: no menu row " + std::to_string(int(row)) + "/" + std::to_string(id) + " on screen");
    return found;
}

}  // namespace shopfloor::tutorial
