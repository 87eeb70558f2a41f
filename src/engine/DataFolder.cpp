#include "engine/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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
    std::error_code ec;
    std::filesystem::create_directories(Path(), ec);
    return std::filesystem::is_directory(Path(), ec);
}

}  // namespace engine::DataFolder
