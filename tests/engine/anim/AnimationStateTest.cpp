// The skeletal-animation stand-in: tracks, queues, completions per track and loop,
// time scale, and the character description it reads.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/anim/AnimationState.h"

using namespace engine::anim;

namespace {

constexpr float kFrame = 1.0f / 60;

std::shared_ptr<const SkeletonData> Curtain() {
    return SkeletonData::Parse(R"({
        "name": "curtain", "size": [1080, 1920],
        "animations": {
            "out":  { "duration": 1.0, "frames": ["out_0.png", "out_1.png", "out_2.png", "out_3.png"] },
            "in":   { "duration": 0.5, "frames": ["in_0.png", "in_1.png"] },
            "idle": { "duration": 0.5, "frames": ["idle.png"] }
        }})",
                               "/characters/curtain", "curtain");
}

struct Completion {
    int track;
    int loops;
    bool operator==(const Completion&) const = default;
};

class AnimationStateTest : public testing::Test {
protected:
    AnimationStateTest() : state(Curtain()) {
        state.AddCompleteHandler([this](AnimationState&, int track, int loops) { completions.push_back({track, loops}); });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) state.Update(kFrame);
    }
    std::size_t FrameIndex() const { return state.CurrentFrame()->index; }

    AnimationState state;
    std::vector<Completion> completions;
};

TEST_F(AnimationStateTest, OnceCompletesOnceAndHoldsTheLastFrame) {
    ASSERT_TRUE(state.SetAnimation(0, "out", false));
    EXPECT_EQ(FrameIndex(), 0u);
    Frames(30);
    EXPECT_EQ(FrameIndex(), 2u);
    EXPECT_TRUE(completions.empty());
    Frames(31);
    EXPECT_EQ(completions, (std::vector<Completion>{{0, 1}}));
    Frames(120);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_EQ(FrameIndex(), 3u);
}

TEST_F(AnimationStateTest, LoopReportsEveryLoopEnd) {
    state.SetAnimation(2, "in", true);
    Frames(91);   // a little over three loops of 0.5 s
    EXPECT_EQ(completions, (std::vector<Completion>{{2, 1}, {2, 2}, {2, 3}}));
}

TEST_F(AnimationStateTest, EachHandlerIsToldTheTrack) {
    std::vector<int> second;
    const int id = state.AddCompleteHandler([&](AnimationState&, int track, int) { second.push_back(track); });
    state.SetAnimation(1, "in", false);
    state.SetAnimation(2, "out", false);
    Frames(61);
    EXPECT_EQ(completions, (std::vector<Completion>{{1, 1}, {2, 1}}));
    EXPECT_EQ(second, (std::vector<int>{1, 2}));
    state.RemoveCompleteHandler(id);
    state.SetAnimation(1, "in", false);
    Frames(31);
    EXPECT_EQ(second.size(), 2u);
    EXPECT_EQ(completions.size(), 3u);
}

TEST_F(AnimationStateTest, ClearingOrReplacingReportsNothing) {
    state.SetAnimation(0, "in", false);
    Frames(20);
    state.ClearTrack(0);
    EXPECT_FALSE(state.CurrentFrame().has_value());
    state.SetAnimation(1, "out", false);
    Frames(20);
    state.SetAnimation(1, "in", false);   // replaced midway
    Frames(20);
    state.ClearTracks();
    Frames(120);
    EXPECT_TRUE(completions.empty());
}

TEST_F(AnimationStateTest, TimeScaleZeroFreezesOnTheFirstFrame) {
    state.timeScale = 0;
    state.SetAnimation(0, "out", false);
    Frames(600);
    EXPECT_EQ(FrameIndex(), 0u);
    EXPECT_TRUE(completions.empty());
    state.timeScale = 2;
    Frames(31);
    EXPECT_EQ(completions.size(), 1u) << "twice as fast: a 1 s animation ends after half a second";
}

TEST_F(AnimationStateTest, HighestTrackIsShown) {
    state.SetAnimation(0, "idle", true);
    state.SetAnimation(1, "out", false);
    EXPECT_EQ(state.CurrentFrame()->clip->name, "out");
    Frames(90);
    EXPECT_EQ(state.CurrentFrame()->clip->name, "out") << "a finished animation holds its pose";
    state.ClearTrack(1);
    EXPECT_EQ(state.CurrentFrame()->clip->name, "idle");
}

TEST_F(AnimationStateTest, QueuedAnimationFollowsTheCurrentOne) {
    state.SetAnimation(0, "in", false);
    state.AddAnimation(0, "out", true, 0.25f);
    Frames(31);
    EXPECT_EQ(state.GetCurrent(0)->animation(), "out");
    EXPECT_EQ(FrameIndex(), 0u) << "still in the queued delay";
    Frames(15 + 60);
    EXPECT_EQ(completions, (std::vector<Completion>{{0, 1}, {0, 1}}));
    EXPECT_TRUE(state.GetCurrent(0)->loop);
}

TEST_F(AnimationStateTest, HandlerMayRestartTracksAndRemoveItself) {
    // The heroine's return: on completion, clear everything and go back to idle.
    int id = 0;
    int calls = 0;
    id = state.AddCompleteHandler([&](AnimationState& s, int track, int) {
        ++calls;
        s.ClearTracks();
        s.SetAnimation(0, "idle", true);
        s.RemoveCompleteHandler(id);
    });
    state.SetAnimation(2, "in", false);
    Frames(31);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(state.GetCurrent(2), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->animation(), "idle");
    Frames(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimationStateTest, UnknownAnimationLeavesTrackAndLogs) {
    state.SetAnimation(0, "idle", true);
    engine::LogCapture log;
    EXPECT_FALSE(state.SetAnimation(0, "walk", true));
    EXPECT_TRUE(log.Contains("curtain/walk"));
    EXPECT_EQ(state.GetCurrent(0)->animation(), "idle");
}

struct BadDescription {
    const char* name;
    const char* json;
    const char* fault;
    friend void PrintTo(const BadDescription& c, std::ostream* os) { *os << c.name; }
};

class CharacterDescription : public testing::TestWithParam<BadDescription> {};

TEST_P(CharacterDescription, RejectsWithAClearLine) {
    engine::LogCapture log;
    EXPECT_EQ(SkeletonData::Parse(GetParam().json, "/c", "c.json"), nullptr);
    EXPECT_TRUE(log.Contains(GetParam().fault)) << (log.Lines().empty() ? "" : log.Lines()[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CharacterDescription,
    testing::Values(
        BadDescription{"NotJson", "{", "not a JSON object"},
        BadDescription{"NoSize", R"({"animations": {"a": {"duration": 1, "frames": ["a.png"]}}})", "size"},
        BadDescription{"NoAnimations", R"({"size": [1, 1], "animations": {}})", "at least one animation"},
        BadDescription{"ZeroDuration", R"({"size": [1, 1], "animations": {"a": {"duration": 0, "frames": ["a.png"]}}})",
                       "longer than 0"},
        BadDescription{"NoFrames", R"({"size": [1, 1], "animations": {"a": {"duration": 1, "frames": []}}})", "no frames"},
        BadDescription{"FrameOutsideFolder",
                       R"({"size": [1, 1], "animations": {"a": {"duration": 1, "frames": ["../../etc/x.png"]}}})",
                       "inside the character's folder"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CharacterDescription, ReadsSizePivotAndFrames) {
    const auto data = Curtain();
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->width, 1080);
    EXPECT_FLOAT_EQ(data->pivotX, 0.5f);
    ASSERT_NE(data->Find("out"), nullptr);
    EXPECT_EQ(data->Find("out")->frames.size(), 4u);
    EXPECT_EQ(data->Find("out")->FrameAt(0.99f), 3u);
    EXPECT_EQ(data->Find("missing"), nullptr);
}

}  // namespace
