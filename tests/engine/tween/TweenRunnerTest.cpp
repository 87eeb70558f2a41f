// The tween runner on its own: ease curves, completion, kill, loops, delays and
// the two clocks, with plain values as targets.
#include <gtest/gtest.h>

#include <memory>

#include "engine/tween/Tween.h"

using namespace engine::tween;

namespace {

constexpr float kFrame = 1.0f / 60;

struct EaseCase {
    const char* name;
    Ease ease;
    float half;   // value at t = 0.5
    friend void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }
};

class EaseCurves : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurves, StartAtZeroEndAtOneAndPassTheirMidpoint) {
    EXPECT_FLOAT_EQ(Evaluate(GetParam().ease, 0), 0);
    EXPECT_FLOAT_EQ(Evaluate(GetParam().ease, 1), 1);
    EXPECT_NEAR(Evaluate(GetParam().ease, 0.5f), GetParam().half, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, EaseCurves,
    testing::Values(EaseCase{"Linear", Ease::Linear, 0.5f}, EaseCase{"OutExpo", Ease::EaseOutExpo, 0.96875f},
                    EaseCase{"InOutExpo", Ease::EaseInOutExpo, 0.5f}, EaseCase{"OutBack", Ease::EaseOutBack, 1.0877f},
                    EaseCase{"InBack", Ease::EaseInBack, -0.0877f}, EaseCase{"InQuint", Ease::EaseInQuint, 0.03125f},
                    EaseCase{"OutCirc", Ease::EaseOutCirc, 0.8660254f}, EaseCase{"InCirc", Ease::EaseInCirc, 0.1339746f},
                    EaseCase{"OutCubic", Ease::EaseOutCubic, 0.875f}, EaseCase{"OutElastic", Ease::EaseOutElastic, 1.0156f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EaseCurves, OvershootingCurvesOvershoot) {
    float highest = 0;
    for (float t = 0; t <= 1; t += 0.01f) highest = std::max(highest, Evaluate(Ease::EaseOutElastic, t));
    EXPECT_GT(highest, 1.3f) << "the stamp lands with a visible bounce";
}

class TweenRunnerTest : public testing::Test {
protected:
    void Frames(int n, float scaled = kFrame, float unscaled = kFrame) {
        for (int i = 0; i < n; ++i) runner.Step(scaled, unscaled);
    }
    TweenHandle Move(float& value, float to, float duration) {
        return Value(value, to, duration, [&value](float v) { value = v; }, runner);
    }
    TweenRunner runner;
};

TEST_F(TweenRunnerTest, CompletesOnceAtTheEndValue) {
    float value = 0;
    int completions = 0;
    Move(value, 10, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Frames(15);
    EXPECT_NEAR(value, 5, 0.01);
    EXPECT_EQ(completions, 0);
    Frames(15);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    Frames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(TweenRunnerTest, DefaultEaseIsOutExpo) {
    float value = 0;
    Move(value, 1, 1.0f);
    Frames(30);
    EXPECT_NEAR(value, Evaluate(Ease::EaseOutExpo, 0.5f), 1e-3);
}

TEST_F(TweenRunnerTest, KillStopsWhereItStandsWithoutCompletion) {
    float value = 0;
    bool completed = false;
    auto handle = Move(value, 10, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    Frames(30);
    handle.Kill();
    const float stood = value;
    Frames(60);
    EXPECT_FLOAT_EQ(value, stood);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenRunnerTest, GoneTargetDropsTweenAndItsCallbacks) {
    float value = 0;
    auto alive = std::make_shared<bool>(true);
    bool completed = false;
    int target = 0;
    Move(value, 10, 0.5f).BindTo(&target, [alive] { return *alive; }).OnComplete([&] { completed = true; });
    Frames(10);
    *alive = false;
    const float stood = value;
    Frames(60);
    EXPECT_FLOAT_EQ(value, stood);
    EXPECT_FALSE(completed);
    EXPECT_EQ(runner.Count(), 0u);
}

TEST_F(TweenRunnerTest, KillTargetStopsOnlyThatTargetsTweens) {
    float a = 0, b = 0;
    int first = 0, second = 0;
    Move(a, 1, 1).BindTo(&first, {});
    Move(b, 1, 1).BindTo(&second, {});
    Frames(1);
    EXPECT_TRUE(runner.HasTweens(&first));
    runner.KillTarget(&first);
    EXPECT_FALSE(runner.HasTweens(&first));
    Frames(60);
    EXPECT_LT(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(TweenRunnerTest, UnscaledTweensRunWhileTimeIsFrozen) {
    float scaled = 0, unscaled = 0;
    Move(scaled, 1, 0.5f);
    Move(unscaled, 1, 0.5f).SetUnscaled();
    Frames(60, 0.0f, kFrame);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 1);
}

TEST_F(TweenRunnerTest, DelayedStartCallbackRunsBeforeTheStartIsTaken) {
    // The stamp: set to 3 when the delayed tween starts, then eased to 1.
    float scale = 1;
    std::vector<float> seen;
    TweenTrack track;
    auto from = std::make_shared<float>(0);
    track.begin = [&, from] { *from = scale; };
    track.apply = [&, from](float eased, float) { scale = *from + (1 - *from) * eased; };
    auto handle = runner.Start(std::make_shared<Tween>(1.0f, track));
    int starts = 0;
    handle.SetDelay(1.0f).SetEase(Ease::EaseOutElastic).OnStart([&] {
        ++starts;
        scale = 3;
    });
    Frames(59);
    EXPECT_EQ(starts, 0);
    EXPECT_FLOAT_EQ(scale, 1) << "nothing moves during the delay";
    Frames(2);
    EXPECT_EQ(starts, 1);
    EXPECT_GT(scale, 2.5f);
    Frames(60);
    EXPECT_FLOAT_EQ(scale, 1);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenRunnerTest, EndlessPingPongSwingsAndNeverCompletes) {
    float value = 0;
    bool completed = false;
    Move(value, 1, 0.5f).SetEase(Ease::Linear).SetLoop(LoopType::PingPong).OnComplete([&] { completed = true; });
    Frames(15);
    EXPECT_NEAR(value, 0.5f, 0.02);
    Frames(15);
    EXPECT_NEAR(value, 1, 0.02);
    Frames(15);
    EXPECT_NEAR(value, 0.5f, 0.02) << "on its way back";
    Frames(15);
    EXPECT_NEAR(value, 0, 0.02);
    Frames(600);
    EXPECT_FALSE(completed);
    EXPECT_EQ(runner.Count(), 1u);
}

TEST_F(TweenRunnerTest, RestartLoopJumpsBackToTheStart) {
    float value = 0;
    Move(value, 1, 0.5f).SetEase(Ease::Linear).SetLoop(LoopType::Restart);
    Frames(33);
    EXPECT_NEAR(value, 0.1f, 0.02);
}

TEST_F(TweenRunnerTest, CountedLoopsCompleteOnce) {
    float value = 0;
    int completions = 0;
    Move(value, 1, 0.25f).SetEase(Ease::Linear).SetLoop(LoopType::PingPong, 2).OnComplete([&] { ++completions; });
    Frames(40);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(value, 0) << "there and back again";
}

TEST_F(TweenRunnerTest, TweenStartedInACompletionBeginsNextStep) {
    float value = 0;
    float chained = 0;
    Move(value, 1, 0).OnComplete([&] { Move(chained, 1, 0); });
    Frames(1);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FLOAT_EQ(chained, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(chained, 1);
}

TEST_F(TweenRunnerTest, KillingItselfInsideCompletionIsHarmless) {
    float value = 0;
    TweenHandle handle;
    int completions = 0;
    handle = Move(value, 1, 0.1f).OnComplete([&] {
        ++completions;
        handle.Kill();
        runner.Clear();
    });
    Frames(20);
    EXPECT_EQ(completions, 1);
}

}  // namespace
