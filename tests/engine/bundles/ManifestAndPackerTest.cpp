#include <gtest/gtest.h>

#include <fstream>

#include "engine/AtomicFile.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/BundleArchive.h"
#include "engine/bundles/BundlePacker.h"
#include "engine/bundles/Sha256.h"
#include "support/TempDataFolder.h"

namespace {

using engine::AssetBundleManifest;

const std::string kHash(64, 'a');

std::string ManifestText(const std::string& bundles) {
    return R"({"format":"salvora.bundle-manifest","version":1,"bundles":[)" + bundles + "]}";
}

TEST(Manifest, TextRoundTripsAndIsStable) {
    const AssetBundleManifest manifest({{"sprites/items", kHash, 12, {}}, {"ui/atlas.hd", std::string(64, 'b'), 3, {"sprites/items"}}});
    const auto parsed = AssetBundleManifest::Parse(manifest.ToText());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->ToText(), manifest.ToText());
    EXPECT_EQ(parsed->GetAllAssetBundles(), (std::vector<std::string>{"sprites/items", "ui/atlas.hd"}));
    EXPECT_EQ(parsed->GetAllAssetBundlesWithVariant(), (std::vector<std::string>{"ui/atlas.hd"}));
    EXPECT_EQ(parsed->GetAllDependencies("ui/atlas.hd"), (std::vector<std::string>{"sprites/items"}));
    EXPECT_EQ(parsed->GetAssetBundleHash("sprites/items"), kHash);
    EXPECT_EQ(parsed->GetAssetBundleHash("sprites/none"), "");
}

TEST(Manifest, MalformedTextIsRefused) {
    const std::string good = R"({"name":"a","sha256":")" + kHash + R"(","size":1})";
    const std::pair<std::string, std::string> cases[] = {
        {"not json", "not a JSON object"},
        {"[]", "not a JSON object"},
        {R"({"format":"other","version":1,"bundles":[]})", "format"},
        {R"({"format":1,"version":1,"bundles":[]})", "format"},
        {R"({"format":"salvora.bundle-manifest","version":2,"bundles":[]})", "version"},
        {R"({"format":"salvora.bundle-manifest","version":1})", "no bundle list"},
        {ManifestText(R"({"name":"../etc","sha256":")" + kHash + R"(","size":1})"), "invalid name"},
        {ManifestText(R"({"name":"a//b","sha256":")" + kHash + R"(","size":1})"), "invalid name"},
        {ManifestText(R"({"name":"a","sha256":"ABC","size":1})"), "invalid sha256"},
        {ManifestText(R"({"name":"a","sha256":")" + std::string(64, 'A') + R"(","size":1})"), "invalid sha256"},
        {ManifestText(R"({"name":"a","sha256":")" + kHash + R"(","size":-1})"), "invalid size"},
        {ManifestText(good + "," + good), "listed twice"},
        {ManifestText(R"({"name":"a","sha256":")" + kHash + R"(","size":1,"dependencies":["b"]})"), "unlisted bundle b"},
        {ManifestText(R"({"name":"a","sha256":")" + kHash + R"(","size":1,"dependencies":"b"})"), "dependency list"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(AssetBundleManifest::Parse(text, &error)) << text;
        EXPECT_NE(error.find(message), std::string::npos) << text << " -> " << error;
    }
}

TEST(Manifest, CompleteDependenciesFollowChainsDiamondsAndCycles) {
    const auto complete = engine::CompleteDependencies(
        {{"a", {"b", "c"}}, {"b", {"d"}}, {"c", {"d"}}, {"d", {}}, {"x", {"y"}}, {"y", {"x"}}});
    EXPECT_EQ(complete.at("a"), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(complete.at("b"), (std::vector<std::string>{"d"}));
    EXPECT_TRUE(complete.at("d").empty());
    EXPECT_EQ(complete.at("x"), (std::vector<std::string>{"y"}));
}

TEST(BundleList, ParsesNamesDependenciesAndComments) {
    const auto specs = engine::ParseBundleList("# list\nsprites/a\n\nsprites/b sprites/a  # uses a\n");
    ASSERT_EQ(specs.size(), 2u);
    EXPECT_EQ(specs[1].name, "sprites/b");
    EXPECT_EQ(specs[1].dependencies, (std::vector<std::string>{"sprites/a"}));
    for (const char* bad : {"a\na\n", "a b\n", "a a\n", "../a\n"})
        EXPECT_THROW(engine::ParseBundleList(bad), std::invalid_argument) << bad;
}

class Packer : public ::testing::Test {
protected:
    void Stage(const std::string& relative, const std::string& bytes) {
        std::filesystem::create_directories((staging_ / relative).parent_path());
        std::ofstream(staging_ / relative, std::ios::binary) << bytes;
    }
    testsupport::TempDataFolder folder_;
    std::filesystem::path staging_ = folder_.path() / "staging";
};

TEST_F(Packer, SameInputGivesSameBytesAndTheManifestDescribesEachFile) {
    Stage("sprites/a/ID_2.png", "two");
    Stage("sprites/a/ID_1.png", "one");
    Stage("sounds/b/ok.wav", "RIFF");
    const auto specs = engine::ParseBundleList("sprites/a\nsounds/b sprites/a\n");
    const auto first = engine::PackBundles(staging_, specs);
    const auto second = engine::PackBundles(staging_, specs);
    EXPECT_EQ(first.bundles, second.bundles);
    EXPECT_EQ(first.manifestBundle, second.manifestBundle);

    for (const auto& [name, bytes] : first.bundles) {
        const auto* entry = first.manifest.Find(name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->sha256, engine::Sha256Hex(bytes));
        EXPECT_EQ(entry->size, bytes.size());
    }
    EXPECT_EQ(first.manifest.GetAllDependencies("sounds/b"), (std::vector<std::string>{"sprites/a"}));
    const auto archive = engine::BundleArchive::Parse(first.bundles[0].second);
    ASSERT_TRUE(archive);
    ASSERT_EQ(archive->Entries().size(), 2u);
    EXPECT_EQ(archive->Entries()[0].name, "ID_1.png");  // name order, not directory order

    const auto manifestArchive = engine::BundleArchive::Parse(first.manifestBundle);
    ASSERT_TRUE(manifestArchive);
    const auto* manifestAsset = manifestArchive->Find(engine::kManifestAssetName);
    ASSERT_NE(manifestAsset, nullptr);
    EXPECT_EQ(manifestAsset->kind, engine::AssetKind::Manifest);
    EXPECT_EQ(std::string(manifestArchive->Bytes(*manifestAsset)), first.manifest.ToText());

    engine::WritePackedContent(first, folder_.path() / "out", "Android");
    EXPECT_EQ(engine::ReadWholeFile(folder_.path() / "out/remote/AssetBundles2/Android/sounds/b"), first.bundles[1].second);
    EXPECT_EQ(engine::ReadWholeFile(folder_.path() / "out/StreamingAssets/AssetBundles2/Android/Android"), first.manifestBundle);
}

TEST_F(Packer, RefusesMissingFoldersAndUnknownFiles) {
    EXPECT_THROW(engine::PackBundles(staging_, engine::ParseBundleList("sprites/none\n")), std::runtime_error);
    Stage("sprites/a/notes.txt", "?");
    EXPECT_THROW(engine::PackBundles(staging_, engine::ParseBundleList("sprites/a\n")), std::runtime_error);
}

}  // namespace
