#include "engine/DataFolder.h"

#include <cstdlib>
#include <optional>

#include "engine/AtomicFile.h"

namespace engine::DataFolder {
namespace {

std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

// A base folder from the environment or below the home folder; relative values are ignored,
// as the base directory rules say.
std::filesystem::path Base(const char* variable, const char* underHome) {
    if (const char* value = std::getenv(variable); value && *value == '/') return value;
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / underHome;
    return {};
}

}  // namespace

std::filesystem::path DefaultPath() {
    const auto base = Base("XDG_DATA_HOME", ".local/share");
    return base.empty() ? std::filesystem::temp_directory_path() / "salvora2" : base / "salvora2";
}

std::filesystem::path CachePath() {
    if (Override()) return *Override();
    const auto base = Base("XDG_CACHE_HOME", ".cache");
    return base.empty() ? std::filesystem::temp_directory_path() / "salvora2-cache" : base / "salvora2";
}

std::filesystem::path Path() { return Override() ? *Override() : DefaultPath(); }
void SetOverride(const std::filesystem::path& folder) { Override() = folder; }
void ClearOverride() { Override().reset(); }

bool Ensure() {
    const std::filesystem::path folder = Path();
    if (!CreateFolders(folder, FileAccess::OwnerOnly)) return false;
    // A folder given with --data-dir keeps the mode its user chose.
    if (!Override()) {
        std::error_code ec;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
    }
    return true;
}

}  // namespace engine::DataFolder
