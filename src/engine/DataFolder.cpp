#include "engine/DataFolder.h"

#include <cstdlib>
#include <optional>

namespace engine::DataFolder {
namespace {

std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

}  // namespace

std::filesystem::path DefaultPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "salvora2";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "salvora2";
    return std::filesystem::temp_directory_path() / "salvora2";
}

std::filesystem::path Path() { return Override() ? *Override() : DefaultPath(); }
void SetOverride(const std::filesystem::path& folder) { Override() = folder; }
void ClearOverride() { Override().reset(); }

bool Ensure() {
    std::error_code ec;
    std::filesystem::create_directories(Path(), ec);
    return std::filesystem::is_directory(Path(), ec);
}

}  // namespace engine::DataFolder
