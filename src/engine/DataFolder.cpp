#include "engine/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

namespace {

bool TakesFiles(const std::filesystem::path& folder, std::string* why) {
    const auto probe = folder / (".write-check-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (why) *why = folder.string() + " cannot be written (" + std::strerror(errno) + ")";
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace

bool Writable(std::string* why) {
    if (!TakesFiles(Path(), why)) return false;
    const auto datas = Path() / "datas";
    std::error_code ec;
    std::filesystem::create_directories(datas, ec);
    if (!std::filesystem::is_directory(datas, ec)) {
        if (why) *why = datas.string() + " cannot be made (" + (ec ? ec.message() : "a file is in the way") + ")";
        return false;
    }
    return TakesFiles(datas, why);
}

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
