// The bundle cache: entries under their content hash, damaged ones dropped, the folder it
// lives in (the cache folder, or the --data-dir folder) and what the manifest no longer names;
// how long a download may stall.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/bundles/BundleCache.h"
#include "engine/bundles/BundleDownload.h"
#include "engine/bundles/Sha256.h"
#include "engine/Log.h"
#include "engine/DataFolder.h"
#include "engine/Settings.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDataFolder.h"

namespace {

namespace BundleCache = engine::BundleCache;

TEST(Sha256, KnownDigests) {
    EXPECT_EQ(engine::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(engine::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_TRUE(engine::IsSha256Hex(engine::Sha256Hex("x")));
    EXPECT_FALSE(engine::IsSha256Hex("../" + std::string(61, 'a')));
}

TEST(BundleDownload, TheStallLimitIsASettingAndAnUnreadableOneKeepsTheDefault) {
    struct Case {
        const char* value;
        long seconds;
    };
    for (const Case& c : {Case{nullptr, 60}, Case{"1", 1}, Case{"0", 0}, Case{"300", 300}, Case{"-5", 60},
                          Case{"ten", 60}, Case{"10s", 60}, Case{"", 60}}) {
        if (c.value) engine::Settings::SetOverride("bundles.stall-seconds", c.value);
        else engine::Settings::ClearOverride("bundles.stall-seconds");
        EXPECT_EQ(engine::BundleDownload::StallLimit(), c.seconds) << (c.value ? c.value : "unset");
    }
    engine::Settings::ClearOverride("bundles.stall-seconds");
}

TEST(BundleCache, StoresUnderTheContentHashAndRefusesBytesOfAnotherHash) {
    testsupport::TempDataFolder folder;
    ASSERT_TRUE(BundleCache::Ready());
    const std::string bytes = "bundle bytes";
    const std::string hash = engine::Sha256Hex(bytes);
    EXPECT_FALSE(BundleCache::Load(hash));
    EXPECT_FALSE(BundleCache::Store(hash, "other bytes"));
    EXPECT_FALSE(BundleCache::Contains(hash));
    EXPECT_FALSE(BundleCache::Store("../escape", bytes));
    ASSERT_TRUE(BundleCache::Store(hash, bytes));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / "bundle-cache" / hash));
    EXPECT_EQ(BundleCache::Load(hash), bytes);
}

TEST(BundleCache, ADamagedEntryIsDroppedInsteadOfUsed) {
    testsupport::TempDataFolder folder;
    const std::string bytes = "bundle bytes";
    const std::string hash = engine::Sha256Hex(bytes);
    ASSERT_TRUE(BundleCache::Store(hash, bytes));
    std::ofstream(BundleCache::Folder() / hash, std::ios::binary | std::ios::trunc) << "bundle bytez";
    engine::LogCapture log;
    EXPECT_FALSE(BundleCache::Load(hash));
    EXPECT_FALSE(BundleCache::Contains(hash));
    EXPECT_TRUE(log.Contains("is damaged"));
}

unsigned Mode(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

TEST(BundleCache, LivesInTheCacheFolderAndAnOlderCacheInTheDataFolderMovesThere) {
    testsupport::TempDataFolder scratch;
    engine::DataFolder::ClearOverride();
    const auto data = scratch.path() / "share", cache = scratch.path() / "cache";
    testsupport::ScopedEnvironment env{{"XDG_DATA_HOME", data.c_str()}, {"XDG_CACHE_HOME", cache.c_str()}};
    const std::string bytes = "bundle bytes", hash = engine::Sha256Hex(bytes);
    // What a version before the cache folder kept.
    std::filesystem::create_directories(data / "salvora2" / "bundle-cache");
    std::ofstream(data / "salvora2" / "bundle-cache" / hash, std::ios::binary) << bytes;
    engine::LogCapture log;
    ASSERT_TRUE(BundleCache::Ready());
    EXPECT_EQ(BundleCache::Folder(), cache / "salvora2" / "bundle-cache");
    EXPECT_FALSE(std::filesystem::exists(data / "salvora2" / "bundle-cache"));
    EXPECT_EQ(BundleCache::Load(hash), bytes) << "moved, not fetched again";
    EXPECT_EQ(Mode(BundleCache::Folder()), 0700u);
    const std::string other = "more bytes";
    ASSERT_TRUE(BundleCache::Store(engine::Sha256Hex(other), other));
    EXPECT_EQ(Mode(BundleCache::Folder() / engine::Sha256Hex(other)), 0600u);
    EXPECT_TRUE(log.Contains("moved"));
}

TEST(BundleCache, DropsWhatTheManifestNoLongerNamesAndNothingElse) {
    testsupport::TempDataFolder folder;
    std::set<std::string, std::less<>> named;
    for (const std::string bytes : {"kept one", "kept two"}) {
        ASSERT_TRUE(BundleCache::Store(engine::Sha256Hex(bytes), bytes));
        named.insert(engine::Sha256Hex(bytes));
    }
    const std::string old = engine::Sha256Hex("an older bundle");
    ASSERT_TRUE(BundleCache::Store(old, "an older bundle"));
    std::ofstream(BundleCache::Folder() / (*named.begin() + ".tmp")) << "half written";
    std::ofstream(BundleCache::Folder() / "notes.txt") << "not the cache's";
    engine::LogCapture log;
    EXPECT_EQ(BundleCache::Prune(named), 2u);
    for (const auto& hash : named) EXPECT_TRUE(BundleCache::Contains(hash));
    EXPECT_FALSE(BundleCache::Contains(old));
    EXPECT_FALSE(std::filesystem::exists(BundleCache::Folder() / (*named.begin() + ".tmp")));
    EXPECT_TRUE(std::filesystem::exists(BundleCache::Folder() / "notes.txt"));
    EXPECT_TRUE(log.Contains("2 files the manifest no longer names"));
    EXPECT_EQ(BundleCache::Prune(named), 0u);
}

}  // namespace
