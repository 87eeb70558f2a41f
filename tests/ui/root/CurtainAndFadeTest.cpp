// The root's curtain, black fade and change caption: which finish runs, when, and how often.
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/widgets/Canvas.h"
#include "engine/scene/SceneManager.h"
#include "ui/UiFixture.h"
#include "ui/footer/Footer.h"
#include "ui/root/uGUIRichOutline.h"

namespace {

// Drives the root through DefaultUI's static calls and then advances frames with Step, so a finish
// can be counted before, at and after the moment it is due. Curtain times come from the generated
// animation data, so a curtain rebuilt with another length needs no change in the tests.
class CurtainAndFade : public uitest::UiTest {
protected:
    DefaultUI& Root() { return *DefaultUI::Instance(); }
    // Returns the clip's duration in seconds. If the data or the clip is absent it records a
    // failure and returns 1, so the calling test goes on with a usable length instead of reading
    // through a null pointer.
    float CurtainLength(const char* animation) {
        const auto* data = Root().animeCurtain->data();
        const auto* clip = data ? data->Find(animation) : nullptr;
        if (!clip) ADD_FAILURE() << "the build has not generated the curtain";
        return clip ? clip->duration : 1.0f;
    }
};

TEST_F(CurtainAndFade, TheCurtainLastsAsLongAsItsAnimationAndRunsItsFinishOnce) {
    int closed = 0;
    DefaultUI::CurtainClose(1, [&] { ++closed; });
    // Stops two frames short of the clip's end; the three frames below then cross it, which pins
    // the finish to the end of the clip within a few frames.
    Step(Frames(CurtainLength("in")) - 2);
    EXPECT_EQ(closed, 0);
    Step(3);
    EXPECT_EQ(closed, 1);
    Step(Frames(2));
    EXPECT_EQ(closed, 1);
}

TEST_F(CurtainAndFade, ACurtainReplacedBeforeItEndsRunsOnlyTheLastFinish) {
    int closed = 0, opened = 0;
    DefaultUI::CurtainClose(1, [&] { ++closed; });
    // Half way through "in" the closing finish is still pending, so the opening has something to
    // replace.
    Step(Frames(CurtainLength("in") / 2));
    DefaultUI::CurtainOpen(1, [&] { ++opened; });
    Step(Frames(CurtainLength("out") * 3));
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(opened, 1);
}

TEST_F(CurtainAndFade, ANewCurtainCanBeStartedFromTheFinishOfTheLast) {
    std::vector<std::string> order;
    // The opening is requested while the closing finish is still on the call stack. The new finish
    // must neither be lost when the old one is cleared nor run in its place.
    DefaultUI::CurtainClose(1, [&] {
        order.push_back("closed");
        DefaultUI::CurtainOpen(1, [&] { order.push_back("opened"); });
    });
    // Both clips back to back, with four spare frames for the hand-over from one to the other.
    Step(Frames(CurtainLength("in") + CurtainLength("out")) + 4);
    EXPECT_EQ(order, (std::vector<std::string>{"closed", "opened"}));
}

TEST_F(CurtainAndFade, ATimeScaleOfZeroRunsTheFinishAtOnceAndNothingLater) {
    int opened = 0;
    // No frame is stepped before the first check, so the finish has to run inside the call itself.
    DefaultUI::CurtainOpen(0, [&] { ++opened; });
    EXPECT_EQ(opened, 1);
    Step(Frames(3));
    EXPECT_EQ(opened, 1);
    // It stands on the first frame of "out": closed.
    const auto* track = Root().animeCurtain->state().GetCurrent(0);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->animation(), "out");
    EXPECT_FLOAT_EQ(track->time, 0);
    EXPECT_TRUE(Root().animeCurtain->gameObject()->activeInHierarchy());
}

TEST_F(CurtainAndFade, AFinishWhoseOwnerIsGoneIsDropped) {
    int ran = 0;
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    // The weak binding ties the callback to the owner, not to the curtain: the curtain plays to
    // its end, and by then the owner is gone, so the callback is skipped.
    DefaultUI::CurtainClose(1, engine::BindWeak(owner, [&] { ++ran; }));
    engine::Destroy(owner);
    Step(Frames(CurtainLength("in")) + 2);
    EXPECT_EQ(ran, 0);
}

TEST_F(CurtainAndFade, TheBlackFadeFinishesATenthOfASecondAfterItsTimeWithTheRestingColourBack) {
    engine::GameObject* panel = Root().blackPanel.Get();
    auto* image = panel->GetComponent<engine::Image>();
    // Read before the fade starts, because the fade paints this same image black and has to put
    // the colour back.
    const engine::Color rest = image->color;
    int finished = 0;
    // A fade of 2 s is due to finish at about 2.1 s, so the count is still 0 at 2.05 s and is 1 at
    // about 2.15 s.
    DefaultUI::BlackFadeIn(2, [&] { ++finished; });
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(image->color, engine::Color::black());
    Step(Frames(1.0));
    EXPECT_LT(image->color.a, 0.5f);  // fading out, quickly at first
    // Subtracting frame counts makes the total exactly Frames(2.05), so rounding the two parts
    // separately cannot shift the check.
    Step(Frames(2.05) - Frames(1.0));
    EXPECT_EQ(finished, 0);
    Step(Frames(0.1));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(image->color, rest);
    Step(Frames(1));
    EXPECT_EQ(finished, 1);
}

TEST_F(CurtainAndFade, OverlappingBlackFadesEndWithTheRestingColour) {
    auto* image = Root().blackPanel->GetComponent<engine::Image>();
    const engine::Color rest = image->color;
    int finished = 0;
    DefaultUI::BlackFadeIn(1, [&] { ++finished; });
    Step(Frames(0.5));
    // The first fade ends at about 1.1 s and this one at about 1.6 s; the checks fall at 1.2 s and
    // 1.7 s. The image is in mid-fade here, so its present colour must not be taken for the
    // resting one.
    DefaultUI::BlackFadeIn(1, [&] { ++finished; });
    Step(Frames(0.7));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Root().blackPanel->activeSelf());  // the second fade still runs
    Step(Frames(0.5));
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(Root().blackPanel->activeSelf());
    EXPECT_EQ(image->color, rest);
}

TEST_F(CurtainAndFade, TheBlackFadeFinishIsDroppedWithTheRoot) {
    int finished = 0;
    DefaultUI::BlackFadeIn(0.5f, [&] { ++finished; });
    // The root goes while the finish is pending. The second that follows is well past the 0.6 s at
    // which it would have run.
    engine::Destroy(Root().gameObject());
    Step(Frames(1));
    EXPECT_EQ(finished, 0);
}

TEST_F(CurtainAndFade, TheChangeCaptionGrowsForTwoSecondsThenHidesAndCompletesOnce) {
    int completed = 0;
    DefaultUI::ChangeCall([&] { ++completed; });
    engine::Text* caption = Root().txtChange.Get();
    // Checked before a frame passes: the call itself shows the caption, shrinks it to a hundredth
    // and resets both colours.
    EXPECT_TRUE(caption->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(caption->transform().localScale.x, 0.01f);
    EXPECT_EQ(caption->color, engine::Color::white());
    EXPECT_EQ(caption->GetComponent<uGUIRichOutline>()->effectColor, engine::Color::black());
    Step(Frames(1.0));
    EXPECT_GT(caption->transform().localScale.x, 0.5f);
    EXPECT_EQ(completed, 0);
    Step(Frames(1.0) + 2);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(caption->gameObject()->activeSelf());
}

// The caption pops over the floor, but an open menu stays whole above it.
TEST_F(CurtainAndFade, TheChangeCaptionShowsOverTheFloorAndUnderAnOpenMenu) {
    // Pure red floor and pure blue menu both cover the screen, so a pixel high in red, green and
    // blue at once can come only from the caption.
    engine::GameObject* floor = engine::Canvas::Create("Floor", nullptr, 0)->gameObject();
    auto* ground = engine::GameObject::Create("Ground", floor);
    ground->transform().StretchToParent();
    ground->AddComponent<engine::Image>()->color = engine::Color::red();
    engine::GameObject* menu = engine::GameObject::Create("Menu", DefaultUI::MenuCanvas()->gameObject());
    menu->transform().StretchToParent();
    menu->AddComponent<engine::Image>()->color = engine::Color::blue();
    DefaultUI::ChangeCall({});
    // Within the caption's two seconds: it has grown large but is not hidden yet.
    Step(Frames(1.5));
    const engine::Rect area = Root().txtChange->gameObject()->transform().GetWorldRect();
    // Counts near-white pixels in the caption's rectangle, looking at every second column and row,
    // so roughly a quarter of the area.
    const auto whitePixels = [&] {
        const auto pixels = runtime->ReadPixels();
        int count = 0;
        for (int y = int(area.yMin()); y < int(area.yMax()); y += 2)
            for (int x = int(area.xMin()); x < int(area.xMax()); x += 2) {
                // World y grows upwards and picture rows grow downwards, so the row is flipped: in
                // a picture 1920 high, y = 0 reads row 1919.
                const engine::Color c = pixels->At(x, pixels->height - 1 - y);
                count += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
            }
        return count;
    };
    EXPECT_EQ(whitePixels(), 0) << "under the menu";
    // No frame is stepped between the two counts, so the caption has the same size in both and the
    // menu is the sole difference.
    menu->SetActive(false);
    EXPECT_GT(whitePixels(), 500) << "over the floor";
}

TEST_F(CurtainAndFade, TheFooterIsShownAndHiddenThroughTheRoot) {
    engine::GameObject* bar = DefaultUI::Footer()->gameObject();
    EXPECT_FALSE(bar->activeSelf());  // until the shop floor shows it
    DefaultUI::SetActiveFooter(true);
    EXPECT_TRUE(bar->activeSelf());
    DefaultUI::SetActiveFooter(false);
    EXPECT_FALSE(bar->activeSelf());
}

TEST_F(CurtainAndFade, ASecondRootRemovesItselfAndTheFirstOutlivesSceneLoads) {
    DefaultUI* first = DefaultUI::Instance();
    EXPECT_TRUE(first->gameObject()->isPersistent());
    // Held weakly because this root removes itself during the next frame, after which a plain
    // pointer would dangle.
    engine::WeakRef<DefaultUI> second = DefaultUI::Create();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(DefaultUI::Instance(), first);
    // The leaving root must not clear the canvases that belong to the first one.
    EXPECT_NE(DefaultUI::DefaultCanvas(), nullptr);
}

// Built on the plain engine fixture, so the static calls meet a null Instance.
class NoRoot : public testsupport::EngineTest {};

TEST_F(NoRoot, WithoutARootEveryFinishRunsAtOnce) {
    ASSERT_EQ(DefaultUI::Instance(), nullptr);
    int finished = 0;
    // None of these six calls is followed by a Step, so a finish that was merely queued would
    // leave the count below 6. A caller waiting on its finish is therefore not held up where there
    // is no root.
    DefaultUI::CurtainClose(1, [&] { ++finished; });
    DefaultUI::CurtainOpen(1, [&] { ++finished; });
    DefaultUI::BlackFadeIn(1, [&] { ++finished; });
    DefaultUI::ChangeCall([&] { ++finished; });
    DefaultUI::MessageText("...", [&] { ++finished; }, true);
    DefaultUI::ShowTutorial([&] { ++finished; });
    EXPECT_EQ(finished, 6);
    DefaultUI::SpotlightUI(engine::GameObject::Create("A"), "a", true, true);
    DefaultUI::ResetSpotlightUI(nullptr);
    DefaultUI::SetActiveFooter(true);
    EXPECT_TRUE(DefaultUI::spotLightObjects.empty());
}

TEST_F(NoRoot, ARootMadeInASceneBuildHasEveryLayer) {
    // The root is made by the scene's own build function here, not by the test's setup.
    engine::SceneManager::Register("start", [] { DefaultUI::Create(); });
    engine::SceneManager::LoadScene("start");
    Step(2);
    ASSERT_NE(DefaultUI::Instance(), nullptr);
    EXPECT_NE(DefaultUI::DefaultCanvas(), nullptr);
    EXPECT_NE(DefaultUI::MenuCanvas(), nullptr);
    EXPECT_NE(DefaultUI::NoticeCanvas(), nullptr);
    EXPECT_NE(DefaultUI::Footer(), nullptr);
    EXPECT_NE(DefaultUI::BoyCanvas(), nullptr);
    EXPECT_TRUE(DefaultUI::Instance()->animeCurtain);
}

TEST(RichOutline, SpreadsItsCopiesAroundAWholeCircle) {
    uGUIRichOutline outline;
    // Sixteen copies stand 22.5 degrees apart, starting at the top. Index 4 is a quarter turn on
    // and lies at x = 4, index 8 is at the bottom with y = -2, and index 12 is at x = -4; the two
    // distances act as separate radii.
    outline.effectDistance = {4, 2};
    const auto offsets = outline.CopyOffsets();
    ASSERT_EQ(offsets.size(), 16u);
    EXPECT_NEAR(offsets[0].x, 0, 1e-5);
    EXPECT_NEAR(offsets[0].y, 2, 1e-5);
    EXPECT_NEAR(offsets[4].x, 4, 1e-5);
    EXPECT_NEAR(offsets[8].y, -2, 1e-5);
    EXPECT_NEAR(offsets[12].x, -4, 1e-5);
    outline.copyCount = 5;
    EXPECT_EQ(outline.CopyOffsets().size(), 5u);
}

}  // namespace
