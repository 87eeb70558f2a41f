#include "floor/TutorialRows.h"

#include <string>

#include "engine/Log.h"

namespace shopfloor::tutorial {

engine::GameObject* MenuRow(Row row, int id) {
    engine::GameObject* found = FindRow ? FindRow(row, id) : nullptr;
    if (!found) engine::Log::Warning("Tutorial: no menu row " + std::to_string(int(row)) + "/" + std::to_string(id) + " on screen");
    return found;
}

}  // namespace shopfloor::tutorial
