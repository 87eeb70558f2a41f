#pragma once
// The player's data folder: $XDG_DATA_HOME/salvora2 (default ~/.local/share/salvora2),
// or the folder given with --data-dir. Never inside the source tree.
#include <filesystem>

namespace engine::DataFolder {

std::filesystem::path Path();
std::filesystem::path DefaultPath();
void SetOverride(const std::filesystem::path& folder);
void ClearOverride();
// Creates the folder when it is missing; false when that fails.
bool Ensure();

}  // namespace engine::DataFolder
