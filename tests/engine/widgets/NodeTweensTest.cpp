// Tweens of scene nodes: exactly one completion, dropped with their node, killed where
// they stand, unscaled ones running while the game is paused.
#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace engine;
using tween::Ease;

namespace {

class NodeTweensTest : public testsupport::EngineTest {
protected:
    NodeTweensTest() : node(testsupport::MakeBox("Frame", {540, 960})) {}
    GameObject* node;
};

TEST_F(NodeTweensTest, ScaleCompletesExactlyOnceAtItsEnd) {
    node->transform().localScale = {0, 0};
    int completions = 0;
    Tweens::ScaleTo(node, {1, 1}, 0.5f).SetEase(Ease::EaseOutBack).OnComplete([&] { ++completions; });
    Step(15);
    EXPECT_GT(node->transform().localScale.x, 0.9f) << "easeOutBack is near its end early";
    Step(15);
    EXPECT_EQ(node->transform().localScale, (Vec2{1, 1}));
    EXPECT_EQ(completions, 1);
    Step(60);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tweens::IsTweening(node));
}

TEST_F(NodeTweensTest, DestroyedNodeDropsTweenAndCompletion) {
    bool completed = false;
    Tweens::MoveToY(node, 224, 0.75f).OnComplete([&] { completed = true; });
    Step(5);
    Destroy(node);
    Step(60);
    EXPECT_FALSE(completed);
}

TEST_F(NodeTweensTest, KillStopsWhereItStandsAndANewTweenStartsFromThere) {
    Tweens::ScaleTo(node, {1, 1}, 0.5f).SetEase(Ease::Linear);
    node->transform().localScale = {0, 0};
    Step(15);
    Tweens::Kill(node);
    const Vec2 stood = node->transform().localScale;
    EXPECT_NEAR(stood.x, 0.5f, 0.05f);
    bool completed = false;
    Tweens::ScaleTo(node, {0, 0}, 0.4f).SetEase(Ease::EaseInQuint).OnComplete([&] { completed = true; });
    Step(1);
    EXPECT_NEAR(node->transform().localScale.x, stood.x, 0.01f) << "the closing starts from the reached scale";
    Step(30);
    EXPECT_TRUE(completed);
    EXPECT_EQ(node->transform().localScale, (Vec2{0, 0}));
}

TEST_F(NodeTweensTest, UnscaledTweensRunAtTimeScaleZero) {
    auto* image = node->GetComponent<Image>();
    image->color = Color::white().WithAlpha(0);
    Time::SetTimeScale(0);
    Tweens::AlphaTo(image, 1, 0.25f).SetUnscaled();
    Tweens::MoveToX(node, 0, 0.25f);
    Step(20);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    EXPECT_FLOAT_EQ(node->transform().localPosition().x, 540) << "a scaled tween stands still";
    Time::SetTimeScale(1);
}

TEST_F(NodeTweensTest, DelayedStartSetsTheStartValue) {
    // The login stamp: lands from three times its size after a one-second delay.
    int starts = 0;
    Tweens::ScaleTo(node, {1, 1}, 1.0f)
        .SetDelay(1.0f)
        .SetEase(Ease::EaseOutElastic)
        .OnStart([&] {
            ++starts;
            node->transform().localScale = {3, 3};
        });
    Step(59);
    EXPECT_EQ(node->transform().localScale, (Vec2{1, 1}));
    Step(2);
    EXPECT_EQ(starts, 1);
    EXPECT_GT(node->transform().localScale.x, 2);
    Step(60);
    EXPECT_EQ(node->transform().localScale, (Vec2{1, 1}));
}

TEST_F(NodeTweensTest, RotateByWholeTurnsAndValueTweensPerUpdate) {
    Tweens::RotateBy(node, 3, 1.5f).SetEase(Ease::EaseInOutExpo);
    std::vector<float> values;
    Tweens::Value(node->GetComponent<Image>(), 1, -1, 0.5f, [&](float v) { values.push_back(v); })
        .SetLoop(tween::LoopType::PingPong);
    Step(95);
    EXPECT_FLOAT_EQ(node->transform().localRotation, 1080);
    ASSERT_GT(values.size(), 90u);
    EXPECT_LT(*std::min_element(values.begin(), values.end()), -0.9f);
    EXPECT_GT(values.back(), -1.01f);
    Destroy(node->GetComponent<Image>());
    Step();
    const auto count = values.size();
    Step(10);
    EXPECT_EQ(values.size(), count) << "the value tween ends with its owner";
}

TEST_F(NodeTweensTest, TurningAboutTheVerticalAxisNarrowsTheCard) {
    // The rolling reveal: three full turns about the vertical axis, edge-on half way round.
    node->transform().localRotationY = 60;
    auto corners = node->transform().GetWorldCorners();
    EXPECT_NEAR(corners[2].x - corners[1].x, 50, 0.01f);
    Tweens::RotateBy(node, 3, 1.5f, Tweens::Axis::Y).SetEase(Ease::Linear);
    Step(91);
    EXPECT_FLOAT_EQ(node->transform().localRotationY, 60 + 1080);
    corners = node->transform().GetWorldCorners();
    EXPECT_NEAR(corners[2].x - corners[1].x, 50, 0.01f);
    node->transform().localRotationY = 90;
    corners = node->transform().GetWorldCorners();
    EXPECT_NEAR(corners[2].x - corners[1].x, 0, 0.01f) << "edge-on half way round";
    EXPECT_FALSE(node->transform().ContainsWorldPoint({560, 960}));
}

TEST_F(NodeTweensTest, ShakeReturnsToRestAndKilledShakeStaysPut) {
    Tweens::ShakeRotation(node, 10, 1.0f);
    Step(10);
    EXPECT_NE(node->transform().localRotation, 0);
    EXPECT_LE(std::abs(node->transform().localRotation), 10);
    Step(55);
    EXPECT_FLOAT_EQ(node->transform().localRotation, 0);

    node->transform().localScale = {1, 1};
    Tweens::ShakeScale(node, {0.95f, 0.95f}, 1.0f);
    Step(10);
    Tweens::Kill(node);
    node->transform().localScale = {1, 1};
    Step(60);
    EXPECT_EQ(node->transform().localScale, (Vec2{1, 1}));
}

}  // namespace
