#include "support/TempDataFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/DataFolder.h"
#include "engine/PlayerPrefs.h"

namespace testsupport {

TempDataFolder::TempDataFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
    for (char& ch : name)
        if (ch == '/') ch = '_';
    path_ = std::filesystem::temp_directory_path() / ("salvora2-test-" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    engine::DataFolder::SetOverride(path_);
    engine::PlayerPrefs::Open(engine::PlayerPrefs::DefaultFile());
}

TempDataFolder::~TempDataFolder() {
    engine::PlayerPrefs::OpenInMemory();
    engine::DataFolder::ClearOverride();
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path SourceDir() { return SALVORA_SOURCE_DIR; }
std::filesystem::path BinaryDir() { return SALVORA_BINARY_DIR; }

}  // namespace testsupport
