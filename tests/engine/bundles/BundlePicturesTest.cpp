// A bundle's pictures are decoded once while something shows them or the recent-pictures
// shelf keeps them, and let go after: asking again then decodes them anew.
#include <gtest/gtest.h>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleArchive.h"
#include "engine/render/RecentPictures.h"
#include "support/EngineFixture.h"
#include "support/PlainPng.h"

namespace {

class BundlePictures : public testsupport::EngineTest {
protected:
    BundlePictures() {
        engine::RecentPictures::Clear();
        Step();
        bundle = engine::AssetBundle::LoadFromMemory(
            "sprites/test", engine::WriteBundleArchive({{"ID_1.png", engine::AssetKind::Texture, testsupport::PlainPng(folder.path(), 32, 16, engine::Color::red())}}));
    }
    ~BundlePictures() override { engine::RecentPictures::Clear(); }
    std::uint64_t PictureId() { return bundle->LoadAsset<engine::Sprite>("ID_1.png")->texture->id(); }
    std::shared_ptr<engine::AssetBundle> bundle;
};

TEST_F(BundlePictures, APictureIsDecodedAgainOnlyOnceNothingKeepsIt) {
    ASSERT_TRUE(bundle);
    auto shown = bundle->LoadAsset<engine::Sprite>("ID_1.png");
    ASSERT_TRUE(shown && shown->texture);
    const std::uint64_t first = shown->texture->id();
    EXPECT_EQ(shown->texture->ReadPixels().At(5, 5).r, 1.0f);
    engine::RecentPictures::Clear();
    EXPECT_EQ(PictureId(), first) << "still shown: the same picture";
    shown.reset();
    EXPECT_EQ(PictureId(), first) << "among the recent pictures: the same picture";
    engine::RecentPictures::Clear();
    EXPECT_NE(PictureId(), first) << "let go: decoded anew";
}

}  // namespace
