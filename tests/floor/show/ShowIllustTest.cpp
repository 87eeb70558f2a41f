// The illustration show in each style: when the caption can be tapped, how the card is
// revealed, when the close works, that the completion runs once, and the removal after it.
#include "floor/FloorFixture.h"
#include "floor/show/PresentationInstall.h"
#include "floor/show/ShowIllust.h"
#include "support/GoldenImage.h"
#include "support/ScopedLanguage.h"
#include "ui/presentation/PresentationHooks.h"

namespace floortest {
namespace {

using Style = ShowIllust::Style;

// Runs shows without opening a floor. A test starts one, moves time on by stepping frames, and
// checks what can be tapped and how often the completion has run.
class ShowIllustTest : public FloorTest {
protected:
    // The base draws nothing unless a derived fixture passes true. Content and hooks are set up
    // here so that they are in place before any test starts a show.
    explicit ShowIllustTest(bool draw = false) : FloorTest(draw) {
        LoadContent();
        hooks.Add(shopfloor::InstallPresentationHooks());
    }

    // The show is looked up after the call that creates it, and the result is null if none
    // appeared. The completion writes to this fixture's counter.
    ShowIllust* Start(Style style) {
        DefaultUI::ShowIllustAnimation(style, [this] { ++completions; });
        auto shows = engine::FindObjectsOfType<ShowIllust>();
        return shows.empty() ? nullptr : shows.back();
    }
    // Clicks the middle of the node, halfway between two opposite corners: (100, 200) and (300,
    // 400) give (200, 300). It is a click at a place, not a call to a handler, so the show itself
    // decides whether the tap counts.
    void TapNode(const engine::Component* component) {
        const auto corners = component->gameObject()->transform().GetWorldCorners();
        runtime.Click((corners[0] + corners[2]) * 0.5f);
    }
    // A show already marked for destruction may still be found, so it is left out of the count.
    static std::size_t ShowsLeft() {
        std::size_t n = 0;
        for (auto* show : engine::FindObjectsOfType<ShowIllust>(true))
            if (!show->gameObject()->IsDestroyPending()) ++n;
        return n;
    }

    int completions = 0;
};

struct CaptionCase {
    Style style;
    Key caption;
    double revealSeconds;  // from the tap on the caption until the close works
    bool black;            // background black
};

TEST_F(ShowIllustTest, CaptionStylesRevealTheirCardAndCompleteOnceAfterTheClose) {
    const CaptionCase cases[] = {
        {Style::BirthDay, Key::ThanksBirthDay, ShowIllust::kRolling, true},
        {Style::TargetAmount_1, Key::OneHundredMillion, 2.0, false},   // the flower's "in" and "out"
        {Style::TargetAmount_2, Key::ThreeHundredMillion, 2.0, false},
        {Style::Complete, Key::AllCardCollected, ShowIllust::kRolling + 0.8, true},  // then the flash
    };
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(int(c.style));
        // All cases share one fixture, so the count starts again for each.
        completions = 0;
        ShowIllust* show = Start(c.style);
        ASSERT_NE(show, nullptr);
        EXPECT_EQ(show->gameObject()->parent(), DefaultUI::DefaultCanvas()->gameObject());
        EXPECT_EQ(show->txtOverMessage->text(), Text(c.caption));
        // Comparing the two truth values also checks the false cases: there the background must
        // not be opaque black.
        EXPECT_EQ(show->imgBackground->color == engine::Color(0, 0, 0, 1), c.black);

        // The caption grows for 4 s and only then takes a tap.
        Step(Frames(3.9));
        EXPECT_FALSE(show->IsCaptionTappable());
        // At 3.9 s this tap comes too early, and the caption must stay. The step after it passes
        // the 4 s mark with two frames to spare, and the same tap then hides the caption.
        TapNode(show->txtOverMessage);
        EXPECT_TRUE(show->txtOverMessage->gameObject()->activeSelf());
        Step(Frames(0.1) + 2);
        ASSERT_TRUE(show->IsCaptionTappable());
        TapNode(show->txtOverMessage);
        EXPECT_FALSE(show->txtOverMessage->gameObject()->activeSelf());

        // Stops six frames short of the expected time, where the close must still be off, then
        // allows 20 steps for it to come on. A close that works too early fails as surely as one
        // that comes late.
        Step(Frames(c.revealSeconds) - 6);
        EXPECT_FALSE(show->IsCloseUsable());
        ASSERT_TRUE(runtime.StepUntil([&] { return show->IsCloseUsable(); }, 20));
        EXPECT_TRUE(show->illustFrame->activeInHierarchy());
        EXPECT_EQ(show->illustFrame->transform().localScale, (engine::Vec2{1, 1}));
        // The spin may end on any number of whole turns: 720 leaves 0 and passes, while 450 leaves
        // 90 and fails.
        EXPECT_EQ(std::fmod(show->illustFrame->transform().localRotationY, 360.0f), 0.0f);  // facing the player
        EXPECT_EQ(show->imgIllust->color, engine::Color::white());
        EXPECT_NE(show->imgIllust->sprite, nullptr);

        TapNode(show->btnIllustClose);
        // Must not run the completion again, which the count of 1 below confirms.
        TapNode(show->btnIllustClose);  // a second tap while the card moves out
        Step(Frames(ShowIllust::kMoveOut) + 2);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(ShowsLeft(), 1u);  // still on screen for 0.5 s
        Step(Frames(ShowIllust::kRemoveAfter) + 2);
        EXPECT_EQ(ShowsLeft(), 0u);
        // Checked again because the removal must not run the completion a second time.
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(ShowIllustTest, TheCompletedCollectionStaysASilhouetteUntilTheFlash) {
    ShowIllust* show = Start(Style::Complete);
    Step(Frames(4.0) + 2);
    TapNode(show->txtOverMessage);
    Step(Frames(1.0));
    EXPECT_TRUE(show->illustFrame->activeInHierarchy());
    // Tinted black, the picture shows only its shape, although the card is already on screen.
    EXPECT_EQ(show->imgIllust->color, engine::Color(0, 0, 0, 1));
    EXPECT_FALSE(show->animeFlash->gameObject()->activeSelf());
    // Stepping ends as soon as the flash is active, so the next check proves that the picture has
    // its colours by the time the flash is first seen.
    ASSERT_TRUE(runtime.StepUntil([&] { return show->animeFlash->gameObject()->activeSelf(); }, 60));
    EXPECT_EQ(show->imgIllust->color, engine::Color::white());
    EXPECT_FALSE(show->IsCloseUsable());
}

TEST_F(ShowIllustTest, MoneyGoalsShowTheCardWhenTheFlowerClosesAndWaitForItToOpen) {
    ShowIllust* show = Start(Style::TargetAmount_1);
    Step(Frames(4.0) + 2);
    TapNode(show->txtOverMessage);
    Step(Frames(0.5));
    EXPECT_FALSE(show->illustFrame->activeSelf());
    // The card appears partway through the flower's 2 s, at full size straight away, but the close
    // has to wait for the rest of the animation.
    ASSERT_TRUE(runtime.StepUntil([&] { return show->illustFrame->activeSelf(); }, 60));
    EXPECT_EQ(show->illustFrame->transform().localScale, (engine::Vec2{1, 1}));  // no rolling
    EXPECT_FALSE(show->IsCloseUsable());
    ASSERT_TRUE(runtime.StepUntil([&] { return show->IsCloseUsable(); }, 70));
}

TEST_F(ShowIllustTest, TheVisitHasNoCaptionAndSpinsInAtOnce) {
    ShowIllust* show = Start(Style::Salvora_Tevri);
    EXPECT_FALSE(show->txtOverMessage->gameObject()->activeSelf());
    EXPECT_TRUE(show->illustFrame->activeSelf());
    // Halfway through the 1.5 s spin the card must be turned. Once the other half has passed, the
    // close works.
    Step(Frames(0.75));
    EXPECT_GT(show->illustFrame->transform().localRotationY, 0.0f);
    Step(Frames(0.75) + 2);
    EXPECT_TRUE(show->IsCloseUsable());
}

TEST_F(ShowIllustTest, LevelUpCompletesByItselfWithTheCardHidden) {
    ShowIllust* show = Start(Style::LevelUp);
    EXPECT_TRUE(show->txtLevelUpMessage->gameObject()->activeSelf());
    EXPECT_TRUE(show->imgLevelUpHeart->gameObject()->activeSelf());
    Step(Frames(2.9));
    EXPECT_EQ(completions, 0);
    Step(Frames(0.1) + 2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(show->illustFrame->activeSelf());
    // With no card to close, the show has to end by its own timer.
    EXPECT_FALSE(show->IsCloseUsable());
    Step(Frames(ShowIllust::kRemoveAfter) + 2);
    EXPECT_EQ(ShowsLeft(), 0u);
}

TEST_F(ShowIllustTest, TapsDoNotCutTheLevelUpShort) {
    ShowIllust* show = Start(Style::LevelUp);
    // Three taps at different places, 0.5 s apart, use up about half of the 3 s show. The wait
    // further down allows 1.6 s for the rest, so a show that the taps had restarted would miss it.
    for (const engine::Vec2 where : {engine::Vec2{540, 1500}, engine::Vec2{540, 960}, engine::Vec2{100, 200}}) {
        Step(Frames(0.5));
        runtime.Click(where);
        TapNode(show->txtLevelUpMessage);
    }
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(show->txtLevelUpMessage->gameObject()->activeSelf());
    ASSERT_TRUE(runtime.StepUntil([&] { return completions > 0; }, Frames(1.6)));
    EXPECT_EQ(completions, 1) << "by itself, about 3 s after it began";
}

TEST_F(ShowIllustTest, TheCompletionMayStartTheNextShowAtOnce) {
    int levels = 0;
    // The callback hands itself on by reference, so it and the counter must outlive every show.
    // The first two completions each start another show and the third does not, which makes three
    // shows in all.
    std::function<void()> next = [&] {
        if (++levels < 3) DefaultUI::ShowIllustAnimation(Style::LevelUp, next);
    };
    DefaultUI::ShowIllustAnimation(Style::LevelUp, next);
    Step(Frames(3.0) + 2);
    EXPECT_EQ(levels, 1);
    EXPECT_EQ(ShowsLeft(), 2u);  // the finished one until its 0.5 s are up
    Step(Frames(0.5) + 1);
    EXPECT_EQ(ShowsLeft(), 1u);
    // The second and third shows take about 3 s each, so both have completed by now, and only the
    // last one's removal may still be due.
    Step(Frames(6.0));
    EXPECT_EQ(levels, 3);
    Step(Frames(0.5) + 1);
    EXPECT_EQ(ShowsLeft(), 0u);
}

// The same fixture with drawing switched on, so that frames can be read back and compared with
// stored images.
class ShowIllustScreens : public ShowIllustTest {
protected:
    ShowIllustScreens() : ShowIllustTest(true) {}
    void Shot(const std::string& name) {
        auto pixels = runtime->ReadPixels();
        // A failed read ends this helper only; the calling test carries on.
        ASSERT_TRUE(pixels);
        testsupport::GoldenTolerance tolerance;
        tolerance.textRegions = testsupport::TextRegions();
        EXPECT_TRUE(testsupport::MatchesGolden(*pixels, name, tolerance));
    }
};

TEST_F(ShowIllustScreens, TheCaptionAndTheRevealedCard) {
    // Set before the show starts, so that its caption is written in Japanese.
    testsupport::ScopedLanguage japanese(SystemManager::SupportLanguages::Japanase);
    ShowIllust* show = Start(Style::TargetAmount_1);
    Step(Frames(4.0) + 2);
    Shot("show_illust_caption");
    TapNode(show->txtOverMessage);
    ASSERT_TRUE(runtime.StepUntil([&] { return show->IsCloseUsable(); }, 200));
    Step(2);
    Shot("show_illust_card");
}

}  // namespace
}  // namespace floortest
