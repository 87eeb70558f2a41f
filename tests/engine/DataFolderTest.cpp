// Where the player's data and the caches live, and that what the game keeps there is the
// user's alone: folders 0700, files 0600 (files asked for elsewhere follow the umask).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDataFolder.h"

namespace {

namespace fs = std::filesystem;
namespace DataFolder = engine::DataFolder;
using testsupport::ScopedEnvironment;

std::size_t OpenDescriptors() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

unsigned Mode(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

class DataFolderTest : public ::testing::Test {
protected:
    DataFolderTest() { DataFolder::ClearOverride(); }
    ~DataFolderTest() override {
        DataFolder::ClearOverride();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root = fs::temp_directory_path() / ("salvora2-folders-" + std::to_string(::getpid()));
};

TEST_F(DataFolderTest, DataAndCacheFollowTheBaseFoldersOrBothGoIntoTheDataDir) {
    struct Case {
        const char* data;
        const char* cache;
        fs::path expectData, expectCache;
    };
    const Case cases[] = {
        {"/x/data", "/x/cache", "/x/data/salvora2", "/x/cache/salvora2"},
        {nullptr, nullptr, "/home/p/.local/share/salvora2", "/home/p/.cache/salvora2"},
        {"", "", "/home/p/.local/share/salvora2", "/home/p/.cache/salvora2"},
        // Relative base folders are not used.
        {"rel/data", "rel/cache", "/home/p/.local/share/salvora2", "/home/p/.cache/salvora2"},
    };
    for (const Case& c : cases) {
        ScopedEnvironment env{{"HOME", "/home/p"}, {"XDG_DATA_HOME", c.data}, {"XDG_CACHE_HOME", c.cache}};
        EXPECT_EQ(DataFolder::Path(), c.expectData) << (c.data ? c.data : "unset");
        EXPECT_EQ(DataFolder::CachePath(), c.expectCache) << (c.cache ? c.cache : "unset");
        DataFolder::SetOverride("/given/dir");
        EXPECT_EQ(DataFolder::Path(), "/given/dir");
        EXPECT_EQ(DataFolder::CachePath(), "/given/dir");
        DataFolder::ClearOverride();
    }
}

TEST_F(DataFolderTest, TheDataFolderIsMadeForItsUserAloneAndAnOlderOpenOneClosed) {
    ScopedEnvironment env{{"XDG_DATA_HOME", (root / "share").c_str()}};
    ASSERT_TRUE(DataFolder::Ensure());
    EXPECT_EQ(Mode(root / "share" / "salvora2"), 0700u);
    EXPECT_EQ(Mode(root / "share"), 0700u) << "missing folders above it too";
    fs::permissions(root / "share" / "salvora2", fs::perms(0755));
    ASSERT_TRUE(DataFolder::Ensure());
    EXPECT_EQ(Mode(root / "share" / "salvora2"), 0700u) << "an older version made it for everyone";

    // A folder given with --data-dir: made 0700 when missing, its own mode kept when not.
    DataFolder::SetOverride(root / "given" / "new");
    ASSERT_TRUE(DataFolder::Ensure());
    EXPECT_EQ(Mode(root / "given" / "new"), 0700u);
    fs::create_directories(root / "chosen");
    fs::permissions(root / "chosen", fs::perms(0750));
    DataFolder::SetOverride(root / "chosen");
    ASSERT_TRUE(DataFolder::Ensure());
    EXPECT_EQ(Mode(root / "chosen"), 0750u);

    std::ofstream(root / "file") << "in the way";
    DataFolder::SetOverride(root / "file" / "below");
    EXPECT_FALSE(DataFolder::Ensure());
}

TEST(AtomicFile, ThePlayersFilesAreTheirsAloneAndAskedForOnesFollowTheUmask) {
    testsupport::TempDataFolder folder;
    const fs::path save = folder.path() / "datas" / "savedata.bin";
    // What an older version left: a file and a temporary one readable by everyone.
    fs::create_directories(save.parent_path());
    std::ofstream(save) << "old";
    std::ofstream(save.string() + ".tmp") << "half";
    fs::permissions(save, fs::perms(0644));
    fs::permissions(save.string() + ".tmp", fs::perms(0644));
    ASSERT_TRUE(engine::WriteFileAtomically(save, "new"));
    EXPECT_EQ(Mode(save), 0600u);
    EXPECT_EQ(engine::ReadWholeFile(save), "new");
    ASSERT_TRUE(engine::WriteFileAtomically(folder.path() / "fresh" / "prefs.txt", "p"));
    EXPECT_EQ(Mode(folder.path() / "fresh"), 0700u);
    EXPECT_EQ(Mode(folder.path() / "fresh" / "prefs.txt"), 0600u);

    const mode_t mask = ::umask(022);
    ASSERT_TRUE(engine::WriteFileAtomically(folder.path() / "dump.json", "{}", nullptr, engine::FileAccess::Everyone));
    ::umask(mask);
    EXPECT_EQ(Mode(folder.path() / "dump.json"), 0644u);
}

TEST(AtomicFile, AWriteWhoseFlushFailsReportsItKeepsTheOldFileAndLeavesNoDescriptorOpen) {
    testsupport::TempDataFolder folder;
    const fs::path file = folder.path() / "dump.json";
    std::ofstream(file) << "old";
    // The null device takes every byte but cannot be flushed. (Asked-for access, so the
    // device's own mode is never touched.)
    fs::create_symlink("/dev/null", engine::TemporaryFileFor(file));
    const std::size_t before = OpenDescriptors();
    std::string error;
    EXPECT_FALSE(engine::WriteFileAtomically(file, "new", &error, engine::FileAccess::Everyone));
    EXPECT_EQ(OpenDescriptors(), before);
    EXPECT_NE(error.find("cannot flush"), std::string::npos) << error;
    EXPECT_EQ(engine::ReadWholeFile(file), "old");
    EXPECT_FALSE(fs::exists(fs::symlink_status(engine::TemporaryFileFor(file)))) << "the temporary file is removed";
}

}  // namespace
