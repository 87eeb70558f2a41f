#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

std::filesystem::path TemporaryFileFor(const std::filesystem::path& file) { return file.string() + ".tmp"; }

bool CreateFolders(const std::filesystem::path& folder, FileAccess access, std::string* error) {
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return true;
    if (access == FileAccess::Everyone) {
        std::filesystem::create_directories(folder, ec);
    } else {
        if (folder.has_parent_path() && folder.parent_path() != folder && !CreateFolders(folder.parent_path(), access, error))
            return false;
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return Fail(error, "cannot create " + folder.string() + ": " + std::strerror(errno));
    }
    if (std::filesystem::is_directory(folder, ec)) return true;
    return Fail(error, "cannot create " + folder.string() + (ec ? ": " + ec.message() : ""));
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content, std::string* error,
                         FileAccess access, Durability durability) {
    const bool flush = durability == Durability::Flushed;
    if (file.has_parent_path()) CreateFolders(file.parent_path(), access);
    const std::filesystem::path temp = TemporaryFileFor(file);
    const bool ownerOnly = access == FileAccess::OwnerOnly;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ownerOnly ? 0600 : 0644);
    if (fd < 0) return Fail(error, "cannot create " + temp.string() + ": " + std::strerror(errno));
    // A temporary file left behind by an older version keeps its mode through O_CREAT.
    if (ownerOnly) ::fchmod(fd, 0600);
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string reason = std::strerror(errno);
            ::close(fd);
            ::unlink(temp.c_str());
            return Fail(error, "cannot write " + temp.string() + ": " + reason);
        }
        written += std::size_t(n);
    }
    // The descriptor is closed whether or not the flush worked.
    const int flushed = !flush || ::fsync(fd) == 0 ? 0 : errno;
    const int closed = ::close(fd) == 0 ? 0 : errno;
    if (flushed != 0 || closed != 0) {
        ::unlink(temp.c_str());
        return Fail(error, "cannot flush " + temp.string() + ": " + std::strerror(flushed != 0 ? flushed : closed));
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(temp.c_str());
        return Fail(error, "cannot replace " + file.string() + ": " + reason);
    }
    if (!flush) return true;
    // Make the rename itself durable.
    const std::string folder = file.has_parent_path() ? file.parent_path().string() : ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // Sized once from the file's length (a byte more, to see its end in the same buffer) and
    // read straight into; a file that grows meanwhile, or reports no length, is read on to
    // its end. What a failing read leaves is what was read before it.
    struct stat info {};
    std::string content;
    if (::fstat(fd, &info) == 0 && info.st_size > 0) content.resize(std::size_t(info.st_size) + 1);
    std::size_t used = 0;
    while (true) {
        if (used == content.size()) content.resize(std::max<std::size_t>(2 * content.size(), 4096));
        const ssize_t got = ::read(fd, content.data() + used, content.size() - used);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        used += std::size_t(got);
    }
    ::close(fd);
    content.resize(used);
    return content;
}

}  // namespace engine
