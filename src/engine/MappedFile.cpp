#include "engine/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::shared_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& file, std::string* error) {
    const auto fail = [&](const std::string& why) -> std::shared_ptr<const MappedFile> {
        if (error) *error = file.string() + ": " + why;
        return nullptr;
    };
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(std::strerror(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail("not a readable file");
    }
    if (info.st_size <= 0) {
        ::close(fd);
        return fail("empty file");
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    const int mapError = errno;
    ::close(fd);   // the mapping keeps the file
    if (data == MAP_FAILED) return fail(std::strerror(mapError));
    return std::shared_ptr<const MappedFile>(new MappedFile(data, size));
}

MappedFile::~MappedFile() { ::munmap(data_, size_); }

}  // namespace engine
