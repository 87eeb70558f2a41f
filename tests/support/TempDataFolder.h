#pragma once
// A fresh data folder for one test: the data folder and the preference store point
// into it while the object lives, and it is removed afterwards.
#include <filesystem>
#include <string>

namespace testsupport {

class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The source tree and the build tree of this checkout.
std::filesystem::path SourceDir();
std::filesystem::path BinaryDir();

}  // namespace testsupport
