#pragma once
// Where the running program lives, so what ships beside it (the content) is found in the
// build and in an installed copy alike, wherever either was put.
#include <filesystem>

namespace engine {

// The folder holding the running executable, links resolved; empty if it cannot be told.
std::filesystem::path ProgramFolder();

}  // namespace engine
