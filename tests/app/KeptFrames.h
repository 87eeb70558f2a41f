#pragma once
// A scripted run's shots and dumps kept in the build folder for a look after the test.
#include <filesystem>

namespace apptest {

// Copies the PNG and JSON files of `folder` into `kept`, emptied first.
inline void KeepFrames(const std::filesystem::path& folder, const std::filesystem::path& kept) {
    std::filesystem::remove_all(kept);
    std::filesystem::create_directories(kept);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".png" || entry.path().extension() == ".json")
            std::filesystem::copy_file(entry.path(), kept / entry.path().filename());
}

}  // namespace apptest
