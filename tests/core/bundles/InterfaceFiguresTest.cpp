// The interface root's figures packaged with the game: the curtain ("out" opens it from
// fully closed to fully open, "in" the other way) and the guiding waiter (talk, wait).
#include <gtest/gtest.h>

#include "engine/anim/SkeletonData.h"
#include "engine/render/PixelBuffer.h"
#include "support/EngineFixture.h"

namespace {

const std::filesystem::path kCharacters = testsupport::BinaryDir() / "content/Resources/Characters";

// The share of a frame's pixels that are (nearly) opaque.
double Covered(const engine::anim::SkeletonData& figure, const std::string& frame) {
    const auto picture = engine::LoadPng(figure.folder / frame);
    if (!picture) return -1;
    std::size_t covered = 0;
    for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < picture->width; ++x)
            if (picture->At(x, y).a > 0.9f) ++covered;
    return double(covered) / double(picture->width * picture->height);
}

TEST(InterfaceFigures, TheCurtainOpensFromClosedToNothingAndClosesTheOtherWay) {
    const auto curtain = engine::anim::SkeletonData::Load(kCharacters / "Curtain/skeleton.json");
    ASSERT_TRUE(curtain) << "the build has not generated " << kCharacters;
    EXPECT_EQ(curtain->width, 1080);
    EXPECT_EQ(curtain->height, 1920);
    const struct {
        const char* animation;
        double first, last;
    } cases[] = {{"out", 1, 0}, {"in", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.animation);
        const auto* clip = curtain->Find(c.animation);
        ASSERT_NE(clip, nullptr);
        ASSERT_GE(clip->frames.size(), 2u);
        EXPECT_GT(clip->duration, 0);
        EXPECT_NEAR(Covered(*curtain, clip->frames.front()), c.first, 0.001);
        EXPECT_NEAR(Covered(*curtain, clip->frames.back()), c.last, 0.001);
    }
}

TEST(InterfaceFigures, TheWaiterTalksAndWaits) {
    const auto waiter = engine::anim::SkeletonData::Load(kCharacters / "Waiter/skeleton.json");
    ASSERT_TRUE(waiter);
    for (const char* animation : {"talk", "wait"}) {
        const auto* clip = waiter->Find(animation);
        ASSERT_NE(clip, nullptr) << animation;
        for (const auto& frame : clip->frames) EXPECT_GT(Covered(*waiter, frame), 0.05) << frame;
    }
}

}  // namespace
