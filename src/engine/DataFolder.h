#pragma once
// The player's data folder: $XDG_DATA_HOME/salvora2 (default ~/.local/share/salvora2),
// or the folder given with --data-dir. Never inside the source tree.
#include <filesystem>
#include <string>

namespace engine::DataFolder {

std::filesystem::path Path();
std::filesystem::path DefaultPath();
void SetOverride(const std::filesystem::path& folder);
void ClearOverride();
// Creates the folder when it is missing; false when that fails.
bool Ensure();
// Whether the folder and its "datas" sub-folder (made when missing) take new files, tried
// by making one; false and the reason (naming the folder) otherwise.
bool Writable(std::string* why = nullptr);

}  // namespace engine::DataFolder
