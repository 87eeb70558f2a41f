#include <gtest/gtest.h>

#include <fstream>

#include "core/bundles/store/BundleCache.h"
#include "core/bundles/store/Sha256.h"
#include "engine/Log.h"
#include "support/TempDataFolder.h"

namespace {

namespace BundleCache = engine::BundleCache;

TEST(Sha256, KnownDigests) {
    EXPECT_EQ(engine::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(engine::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_TRUE(engine::IsSha256Hex(engine::Sha256Hex("x")));
    EXPECT_FALSE(engine::IsSha256Hex("../" + std::string(61, 'a')));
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

}  // namespace
