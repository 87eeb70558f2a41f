// The menus' scroll view: its scrollbar handle fades in while the content is dragged and
// fades out once it has settled; and the shared menu frame as a player sees it.
#include <gtest/gtest.h>

#include "support/GoldenImage.h"
#include "ui/menus/FramedMenu.h"
#include "ui/menus/MenuFixture.h"

namespace {

using uitest::FramedMenu;

class ScrollViewTest : public uitest::MenuTest {
protected:
    ScrollViewTest() {
        // The hook has to be in place before ShowShop, which builds the menu through it. Only then
        // is there a FramedMenu to find, with a real scroll view in place of the plain test menu.
        hooks.Add(engine::Hooks::Install<ui::MenuTemplates::ShopItemsPrefab>(&FramedMenu::Make));
        DefaultUI::ShowShop();
        menu = engine::FindObjectOfType<FramedMenu>();
        Step(2);
    }
    float HandleAlpha() const { return menu->frame.scroll->scrollHandle.Get()->color.a; }
    uGUIRichScrollRect& Scroll() const { return *menu->frame.scroll; }

    FramedMenu* menu = nullptr;
};

TEST_F(ScrollViewTest, TheHandleFadesInOnADragAndOutOnceTheContentSettles) {
    ASSERT_NE(Scroll().scrollHandle.Get(), nullptr);
    EXPECT_EQ(HandleAlpha(), 0.0f);

    runtime.Press({540, 500});
    // One move per frame, to y 560, 620, 680 and 740, so that the scroll view sees a continuing
    // drag. The four frames are also short enough to catch the handle in the middle of its fade.
    for (int i = 1; i <= 4; ++i) {
        runtime->InjectPointerMove({540, 500.0f + 60 * i});
        Step();
    }
    EXPECT_TRUE(Scroll().isDrag);
    EXPECT_TRUE(Scroll().isScroll);
    EXPECT_GT(HandleAlpha(), 0.0f);
    EXPECT_LT(HandleAlpha(), 1.0f);  // still fading in
    Step(Frames(uGUIRichScrollRect::kFadeSeconds));
    EXPECT_EQ(HandleAlpha(), 1.0f);

    // A fast flick: the content glides on, and the handle stays while it does.
    runtime->InjectPointerMove({540, 1100});
    // From 740 to 1100 in a single frame: 360 units, six times the earlier step, which leaves
    // speed in the content when the pointer lifts.
    Step();
    runtime.Release({540, 1100});
    EXPECT_FALSE(Scroll().isDrag);
    EXPECT_GE(std::fabs(Scroll().velocity().y), uGUIRichScrollRect::kSettledSpeed);
    EXPECT_EQ(HandleAlpha(), 1.0f);

    ASSERT_TRUE(runtime.StepUntil([&] { return !Scroll().isScroll; }));
    EXPECT_LT(std::fabs(Scroll().velocity().y), uGUIRichScrollRect::kSettledSpeed);
    // The fade out starts only when isScroll drops, so its full length is waited for from here,
    // with one frame to spare.
    Step(Frames(uGUIRichScrollRect::kFadeSeconds) + 1);
    EXPECT_EQ(HandleAlpha(), 0.0f);
}

TEST_F(ScrollViewTest, ReEnabledTheHandleIsHiddenAtOnce) {
    // Set directly, without a drag, and read back below with no frame in between: enabling must
    // reset the handle at once and not start a fade.
    Scroll().scrollHandle.Get()->color.a = 1;
    Scroll().SetEnabled(false);
    Scroll().SetEnabled(true);
    EXPECT_EQ(HandleAlpha(), 0.0f);
}

TEST_F(ScrollViewTest, TheFrameWithItsScrollHandle) {
    runtime.Press({540, 500});
    for (int i = 1; i <= 6; ++i) {
        runtime->InjectPointerMove({540, 500.0f + 40 * i});
        Step();
    }
    // The pointer is still down, so the handle cannot fade out again. Once the fade in is over its
    // alpha stands still and the picture is the same on each run.
    Step(Frames(uGUIRichScrollRect::kFadeSeconds) + 1);
    const auto pixels = runtime->ReadPixels();
    ASSERT_TRUE(pixels);
    testsupport::GoldenTolerance tolerance;
    tolerance.textRegions = testsupport::TextRegions();
    EXPECT_TRUE(testsupport::MatchesGolden(*pixels, "ui_menu_frame_scrolling", tolerance));
}

TEST_F(ScrollViewTest, TheCloseButtonClosesTheMenu) {
    // A tap on the real button, through the frame's own wiring, where the other menu tests call
    // OnClickClose themselves.
    Tap(menu->frame.btnClose);
    EXPECT_FALSE(DefaultUI::IsOpenMenus());
    EXPECT_EQ(OpenCount(ui::MenuClass::ShopItems), 0);
}

}  // namespace
