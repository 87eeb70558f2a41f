// The animated figure in a running scene: frames drawn per animation, completions per
// track through the frame loop, and a character folder read from disk.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Log.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/PixelBuffer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Clone.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SkeletonAnimationTest : public testsupport::EngineTest {
protected:
    SkeletonAnimationTest() {
        // A character whose frames are plain colours, so the drawn pixel tells the frame.
        const auto dir = folder.path() / "Curtain";
        std::filesystem::create_directories(dir);
        const std::pair<const char*, Color> frames[] = {
            {"closed.png", Color::red()}, {"half.png", Color::green()}, {"open.png", Color::blue()}};
        for (const auto& [file, colour] : frames) {
            PixelBuffer pixels(8, 8);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) pixels.Set(x, y, colour);
            SavePng(pixels, dir / file);
        }
        std::ofstream(dir / "skeleton.json") << R"({
            "name": "curtain", "size": [400, 400],
            "animations": {
                "out": { "duration": 0.6, "frames": ["closed.png", "half.png", "open.png"] },
                "in":  { "duration": 0.3, "frames": ["open.png", "closed.png"] }
            }})";
        Canvas* canvas = Canvas::Create("Canvas");
        GameObject* node = GameObject::Create("Curtain", canvas->gameObject());
        curtain = node->AddComponent<SkeletonAnimation>();
        EXPECT_TRUE(curtain->Load(dir));
        curtain->state().AddCompleteHandler([this](anim::AnimationState&, int track, int loops) {
            completions.emplace_back(track, loops);
        });
    }
    Color Centre() {
        const auto pixels = runtime->ReadPixels();
        return pixels->At(540, 960);
    }
    SkeletonAnimation* curtain;
    std::vector<std::pair<int, int>> completions;
};

TEST_F(SkeletonAnimationTest, FramesFollowTheAnimationAndCompletionsNameTheTrack) {
    Step();
    EXPECT_EQ(Centre(), Color::black()) << "no animation yet: nothing drawn";
    curtain->state().SetAnimation(0, "out", false);
    Step();
    EXPECT_EQ(Centre(), Color::red());
    Step(18);
    EXPECT_EQ(Centre(), Color::green());
    Step(20);
    EXPECT_EQ(Centre(), Color::blue());
    EXPECT_EQ(completions, (std::vector<std::pair<int, int>>{{0, 1}}));
    curtain->state().SetAnimation(1, "in", true);
    Step(37);
    EXPECT_EQ(completions, (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {1, 2}}));
}

TEST_F(SkeletonAnimationTest, TimeScaleZeroHoldsTheFirstFrameWithoutCompleting) {
    curtain->state().timeScale = 0;
    curtain->state().SetAnimation(0, "out", false);
    Step(120);
    EXPECT_EQ(Centre(), Color::red());
    EXPECT_TRUE(completions.empty());
}

TEST_F(SkeletonAnimationTest, PausedFigureWaitsAndDestroyedFigureStops) {
    curtain->state().SetAnimation(0, "in", false);
    curtain->gameObject()->SetActive(false);
    Step(60);
    EXPECT_TRUE(completions.empty()) << "an inactive figure does not advance";
    curtain->gameObject()->SetActive(true);
    Step(20);
    EXPECT_EQ(completions.size(), 1u);
    curtain->state().SetAnimation(0, "in", true);
    Destroy(curtain->gameObject());
    Step(60);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(SkeletonAnimationTest, MissingFolderFailsWithALogLine) {
    LogCapture log;
    auto* other = GameObject::Create("Ghost")->AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(other->Load(folder.path() / "Nobody"));
    EXPECT_TRUE(log.Contains("Character description not found"));
    EXPECT_FALSE(other->HasData());
    Step();
}

TEST_F(SkeletonAnimationTest, ACopyTakesTheCharacterAndThePoseButNotTheCompletionHandlers) {
    curtain->state().timeScale = 0.5f;
    curtain->state().SetAnimation(0, "out", false);
    Step(10);
    GameObject* copyNode = Instantiate(*curtain->gameObject(), curtain->gameObject()->parent());
    auto* copy = copyNode->GetComponent<SkeletonAnimation>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->data(), curtain->data()) << "the one description, shared";
    ASSERT_NE(copy->state().GetCurrent(0), nullptr);
    EXPECT_EQ(copy->state().GetCurrent(0)->animation(), "out");
    EXPECT_FLOAT_EQ(copy->state().GetCurrent(0)->time, curtain->state().GetCurrent(0)->time);
    EXPECT_FLOAT_EQ(copy->state().timeScale, 0.5f);
    curtain->gameObject()->SetActive(false);
    Step(120);
    EXPECT_TRUE(completions.empty()) << "the copy's completion reaches no handler of the original";
}

}  // namespace
