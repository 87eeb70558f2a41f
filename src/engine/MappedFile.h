#pragma once
// A file mapped read-only into memory: its pages are read from disk when first touched and
// shared with every other program mapping the same file, so a large file costs no copy.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class MappedFile {
public:
    // Null, and the reason in error, when the file cannot be opened or is empty.
    static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& file, std::string* error = nullptr);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const unsigned char* data() const { return static_cast<const unsigned char*>(data_); }
    std::size_t size() const { return size_; }

private:
    MappedFile(void* data, std::size_t size) : data_(data), size_(size) {}
    void* data_;
    std::size_t size_;
};

}  // namespace engine
