#pragma once
// The player's data folder: $XDG_DATA_HOME/salvora2 (default ~/.local/share/salvora2), and
// the cache folder beside it: $XDG_CACHE_HOME/salvora2 (default ~/.cache/salvora2); with
// --data-dir both are that one folder. Never inside the source tree. The data folder holds
// the save file and the preferences: it is made for its user alone (0700).
#include <filesystem>
#include <string>

namespace engine::DataFolder {

std::filesystem::path Path();
std::filesystem::path DefaultPath();
// Where caches go (the bundle cache): rebuilt at will, so never the data folder's worry.
std::filesystem::path CachePath();
void SetOverride(const std::filesystem::path& folder);
void ClearOverride();
// Creates the folder when it is missing (0700), and keeps the default one from others'
// eyes when an older version made it readable to them; false when it cannot be made.
bool Ensure();
// Whether the folder and its "datas" sub-folder (made when missing) take new files, tried
// by making one; false and the reason (naming the folder) otherwise.
bool Writable(std::string* why = nullptr);

}  // namespace engine::DataFolder
