// Frames are drawn only when someone sees them and only when they changed; every change
// shows, and a still screen is never drawn twice.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "support/EngineFixture.h"
#include "support/FrameWitness.h"
#include "engine/widgets/WidgetTestSupport.h"

using namespace engine;

namespace {

// Draws with the SDL renderer directly, as a layer that renders on its own might.
class DirectPainter : public Graphic {
public:
    // Fetching the raw SDL renderer and discarding it looks idle, but the call itself matters: a
    // graphic that reaches past the recording interface is expected to be drawn again at every
    // read.
    void Draw(DrawContext& ctx) override {
        (void)ctx.renderer.sdl();
        ++draws;
        ctx.renderer.FillRect({0, 0, 100, 100}, Color::green());
    }
    int draws = 0;
};

// Steps a runtime that draws only on demand. The box is centred on (540, 960) and 300 a side, so
// it spans 390 to 690 by 810 to 1110 and the sampled centre pixel is red.
class FrameCacheTest : public testsupport::EngineTest {
protected:
    FrameCacheTest() {
        Canvas* canvas = Canvas::Create("Canvas");
        box = widgettest::Box("Box", canvas->gameObject(), {540, 960}, {300, 300}, Color::red());
        Step();
    }
    // Reading a pixel can itself draw a frame, so each call may move the drawn or reused counter.
    // Take baselines with that in mind.
    Color Centre() { return widgettest::PixelAt(runtime.runtime(), {540, 960}); }
    FrameCache& cache() { return runtime->frameCache(); }
    GameObject* box;
};

TEST_F(FrameCacheTest, HeadlessStepsDrawNothingUntilAFrameIsRead) {
    // Counts are compared with this baseline rather than with zero, since the fixture has already
    // stepped once.
    const auto drawn = cache().drawnFrames();
    Step(10);
    EXPECT_EQ(cache().drawnFrames(), drawn);
    EXPECT_TRUE(widgettest::Near(Centre(), Color::red()));
    EXPECT_EQ(cache().drawnFrames(), drawn + 1);

    // A capture draws the frame it is taken in.
    box->GetComponent<Image>()->color = Color::blue();
    // The request is made before the step, and the step then draws one frame for it. With the one
    // drawn by the read above, that makes drawn + 2.
    runtime->CaptureScreenshot(folder.path() / "shot.png");
    Step();
    EXPECT_EQ(cache().drawnFrames(), drawn + 2);
}

TEST_F(FrameCacheTest, StillScreenIsDrawnOnceAndEveryChangeShows) {
    // This read leaves a current frame behind. Without it the first read after the baseline could
    // be a drawing, and the count below would not hold.
    EXPECT_TRUE(widgettest::Near(Centre(), Color::red()));
    const auto drawn = cache().drawnFrames();
    const auto reused = cache().reusedFrames();
    // The three steps add to neither counter; the reused + 2 below comes from the two reads alone.
    Step(3);
    EXPECT_TRUE(widgettest::Near(Centre(), Color::red()));
    EXPECT_TRUE(widgettest::Near(Centre(), Color::red()));
    EXPECT_EQ(cache().drawnFrames(), drawn);
    EXPECT_EQ(cache().reusedFrames(), reused + 2);

    box->GetComponent<Image>()->color = Color::blue();
    EXPECT_TRUE(widgettest::Near(Centre(), Color::blue()));
    // The box now spans 50 to 350 both ways, so the centre shows the clear colour. No step runs
    // between a change and its read: the read must notice the change by itself.
    box->transform().anchoredPosition = {200, 200};
    EXPECT_TRUE(widgettest::Near(Centre(), Color::black()));
    runtime->SetClearColor(Color::white());
    EXPECT_TRUE(widgettest::Near(Centre(), Color::white())) << "a new clear colour is a change";
}

TEST_F(FrameCacheTest, PictureRedrawnWhenItsPixelsChange) {
    auto texture = Texture::Solid(4, 4, Color::red());
    // A white tint leaves the texture's own colours as they are, so the reads below see its pixels
    // directly.
    box->GetComponent<Image>()->color = Color::white();
    box->GetComponent<Image>()->sprite = Sprite::Create(texture);
    EXPECT_TRUE(widgettest::Near(Centre(), Color::red()));
    // The new pixels have the same 4 x 4 size, and neither the sprite nor the image is touched.
    // Only the texture can tell that the frame is out of date.
    ASSERT_TRUE(texture->SetPixels(Texture::Solid(4, 4, Color::green())->ReadPixels()));
    EXPECT_TRUE(widgettest::Near(Centre(), Color::green())) << "same texture, new version";
}

TEST_F(FrameCacheTest, AFrameBegunElsewhereIsNotTakenForTheKeptOne) {
    EXPECT_TRUE(widgettest::Near(Centre(), Color::red()));
    Renderer& target = *runtime->renderer();
    // This paints the target black without changing a widget. A cache that compared only what the
    // widgets record would find no change and hand back the black frame.
    target.BeginFrame(Color::black());
    target.EndFrame();
    EXPECT_TRUE(widgettest::Near(Centre(), Color::red()));
}

TEST_F(FrameCacheTest, GraphicDrawingOnItsOwnIsNeverServedStale) {
    auto* painter = GameObject::Create("Painter", box)->AddComponent<DirectPainter>();
    // Nothing changes between the three reads, so a reused frame would leave the count at 1.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(widgettest::Near(widgettest::PixelAt(runtime.runtime(), {50, 50}), Color::green()));
    EXPECT_EQ(painter->draws, 3) << "drawn at every read";
    // This read draws the painter once more, so it has to come after the count of 3 is checked.
    EXPECT_TRUE(widgettest::Near(Centre(), Color::red())) << "what was recorded before it is drawn first";
}

TEST_F(FrameCacheTest, WhatAFullScreenBackdropHidesIsSkippedButNothingElse) {
    Canvas* over = Canvas::Create("Over");
    over->sortingOrder = 5;
    auto* backdrop = widgettest::Box("Backdrop", over->gameObject(), {540, 960}, {1080, 1920}, Color::blue());
    widgettest::Box("OnTop", over->gameObject(), {100, 100}, {100, 100}, Color::green());
    EXPECT_TRUE(widgettest::Near(Centre(), Color::blue())) << "the red box lies under the backdrop";
    EXPECT_TRUE(widgettest::Near(widgettest::PixelAt(runtime.runtime(), {100, 100}), Color::green()));

    backdrop->GetComponent<Image>()->color = Color(0, 0, 1, 0.5f);   // see-through: nothing is hidden
    // Half of the blue over the red box gives (0.5, 0, 0.5). A backdrop still treated as hiding
    // would lose the red half.
    EXPECT_TRUE(widgettest::Near(Centre(), Color(0.5f, 0, 0.5f)));
    backdrop->SetActive(false);

    // A screen-sized fill inside a smaller clip hides only what lies inside the clip.
    widgettest::Box("Corner", box->parent(), {100, 1800}, {100, 100}, Color::green());
    // The window clips to 340 to 740 by 760 to 1160. Its fill, placed at (200, 200) inside it, is
    // centred on the screen and would cover all of it if unclipped, yet the green corner box at
    // (100, 1800) must survive.
    auto* window = widgettest::Box("Window", over->gameObject(), {540, 960}, {400, 400}, Color::clear());
    window->AddComponent<RectMask2D>();
    widgettest::Box("Fill", window, {200, 200}, {1080, 1920}, Color::blue());
    EXPECT_TRUE(widgettest::Near(Centre(), Color::blue()));
    EXPECT_TRUE(widgettest::Near(widgettest::PixelAt(runtime.runtime(), {100, 1800}), Color::green()));
}

TEST(FrameCacheEveryFrame, DrawsEachChangedFrameOnly) {
    testsupport::TempDataFolder folder;
    auto options = testsupport::TestRuntime::DefaultOptions();
    options.drawEveryFrame = true;
    testsupport::TestRuntime rt(options);
    Canvas* canvas = Canvas::Create("Canvas");
    auto* box = widgettest::Box("Box", canvas->gameObject(), {540, 960}, {300, 300}, Color::red());
    // The runtime is new, so the counters are absolute: the first step draws and the other three
    // reuse that frame.
    rt.Step(4);
    EXPECT_EQ(rt->frameCache().drawnFrames(), 1u);
    EXPECT_EQ(rt->frameCache().reusedFrames(), 3u);
    box->GetComponent<Image>()->color = Color::blue();
    rt.Step();
    EXPECT_EQ(rt->frameCache().drawnFrames(), 2u);
}

// Drawn every frame, as a window draws: what moves in places is redrawn in those places,
// what opaque drawing covers is not drawn, and the pixels are those of drawing it all.
class DrawingWhatShows : public ::testing::Test {
protected:
    // Static because the initializer of rt calls it, before the constructor's body runs.
    static RuntimeOptions EveryFrame() {
        auto options = testsupport::TestRuntime::DefaultOptions();
        options.drawEveryFrame = true;
        return options;
    }
    DrawingWhatShows() {
        canvas = Canvas::Create("Canvas")->gameObject();
        // Dividing by 63 makes the colours run from exactly 0 to 1 across the 64 pixels, all
        // opaque. Neighbouring places differ in colour, so a part redrawn with the wrong piece of
        // backdrop can be told apart.
        PixelBuffer gradient(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) gradient.Set(x, y, Color(x / 63.0f, y / 63.0f, 0.4f, 1));
        backdrop = widgettest::Box("Backdrop", canvas, {540, 960}, {1080, 1920});
        backdrop->GetComponent<Image>()->sprite = Sprite::Create(Texture::FromPixels(gradient));
        for (int i = 0; i < 6; ++i)
            widgettest::Box("Still", canvas, {150.0f + 150 * i, 1500}, {120, 120}, Color(0.2f, 0.8f, 0.3f, 0.6f));
        mover = widgettest::Box("Mover", canvas, {300, 700}, {160, 90}, Color(1, 0.5f, 0, 0.8f));
        // Draws the first frame in full, so that later steps have a kept frame to redraw in parts.
        rt.Step();
    }
    FrameCache& cache() { return rt->frameCache(); }
    std::int64_t Screen() const { return 1080 * 1920; }

    // Members are built in this order and destroyed in reverse: the witness goes before the
    // runtime it was given, and the folder outlasts both.
    testsupport::TempDataFolder folder;
    testsupport::TestRuntime rt{EveryFrame()};
    testsupport::FrameWitness witness{rt.runtime()};
    GameObject* canvas = nullptr;
    GameObject* backdrop = nullptr;
    GameObject* mover = nullptr;
};

TEST_F(DrawingWhatShows, AMovingPartRedrawsOnlyWhereItWasAndIs) {
    const auto partly = cache().partlyDrawnFrames();
    const auto pixels = cache().drawnPixels();
    for (int i = 1; i <= 20; ++i) {
        // The position is worked out from the start each time: frame 1 is at (307.3, 703.1), frame
        // 20 at (446, 762). Fractions put the box's edges between whole pixels, where a redrawn
        // area rounded too tightly would leave traces.
        mover->transform().anchoredPosition = {300.0f + 7.3f * i, 700.0f + 3.1f * i};
        rt.Step();
        ASSERT_EQ(witness.Difference(), "") << "frame " << i;
    }
    EXPECT_EQ(cache().partlyDrawnFrames(), partly + 20);
    // The bound is 829440 pixels for 20 frames, or 41472 each. The mover covers 160 x 90 = 14400,
    // so even its old and new places counted apart, 28800, stay within it.
    EXPECT_LT(cache().drawnPixels() - pixels, std::uint64_t(20 * Screen() / 50)) << "each frame redraws under 2 % of the screen";
}

TEST_F(DrawingWhatShows, EveryKindOfChangeShowsAsADrawingInFullWould) {
    // Covers 280 to 480 by 630 to 830 and so overlaps the mover. Both are translucent, which makes
    // their order visible in the first case below.
    auto* over = widgettest::Box("Over", canvas, {380, 730}, {200, 200}, Color(0, 0, 1, 0.5f));
    auto* window = widgettest::Box("Window", canvas, {700, 1000}, {300, 300}, Color::clear());
    window->AddComponent<RectMask2D>();
    widgettest::Box("Inside", window, {150, 150}, {500, 500}, Color(1, 1, 1, 0.7f));
    PixelBuffer two(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) two.Set(x, y, x < 2 ? Color::red() : Color(0, 1, 0, 0.5f));
    auto texture = Texture::FromPixels(two);
    widgettest::Box("Picture", canvas, {200, 300}, {250, 120})->GetComponent<Image>()->sprite = Sprite::Create(texture);
    rt.Step();
    ASSERT_EQ(witness.Difference(), "");
    // The cases build on one another: each starts from the screen the one before it left, so
    // reordering them changes what is tested. An ASSERT inside a lambda leaves only that lambda.
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"two overlapping siblings trade places", [&] { over->SetSiblingIndex(mover->GetSiblingIndex()); }},
        {"a clip moves over what it holds", [&] { window->transform().anchoredPosition = {640, 1040}; }},
        {"a part leaves, showing what lay below", [&] { over->SetActive(false); }},
        {"a picture gets new pixels", [&] { ASSERT_TRUE(texture->SetPixels(Texture::Solid(8, 2, Color::blue())->ReadPixels())); }},
        {"a colour turns translucent", [&] { mover->GetComponent<Image>()->color = Color(1, 0.5f, 0, 0.3f); }},
        {"the clear colour changes", [&] { rt->SetClearColor(Color::white()); }},
    };
    for (const auto& c : cases) {
        c.change();
        rt.Step();
        EXPECT_EQ(witness.Difference(), "") << c.what;
    }
}

TEST_F(DrawingWhatShows, WhereNothingIsDrawnTheClearColourShows) {
    // The first drawing of the frame is partly covered: it is held to what shows of it,
    // and the clear before it is not.
    widgettest::Box("OverTheFirst", canvas, {150, 1500}, {60, 60}, Color::blue());
    rt.Step();
    // The first "Still" box now becomes the first drawing of the frame. It is 120 a side with the
    // blue 60 square in its middle, and around the remaining boxes the clear colour has to replace
    // the old backdrop.
    backdrop->SetActive(false);
    rt.Step();
    EXPECT_EQ(witness.Difference(), "");
}

TEST_F(DrawingWhatShows, WhatAnOpaquePanelCoversIsNotDrawn) {
    // A panel with see-through rounded corners, as the menus' sheets are drawn.
    PixelBuffer sheet(100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            // dx and dy are distances into the 10-pixel corner zone, and 0 between 10 and 89.
            // Pixel (0, 0) gives 100 + 100 = 200 and is clear; (3, 3) gives 49 + 49 = 98 and is
            // opaque.
            const int dx = std::max({0, 10 - x, x - 89}), dy = std::max({0, 10 - y, y - 89});
            sheet.Set(x, y, dx * dx + dy * dy <= 100 ? Color(0.3f, 0.2f, 0.4f, 1) : Color::clear());
        }
    std::vector<GameObject*> under;
    for (int i = 0; i < 30; ++i)
        under.push_back(widgettest::Box("Under", canvas, {250.0f + 20 * i, 900}, {40, 40}, Color::red()));
    // The panel spans 90 to 990 by 360 to 1560, stretching each sheet pixel to 9 x 12. This box
    // starts at its left edge, 30 above the bottom, where the rounded corner is partly clear.
    auto* corner = widgettest::Box("UnderTheCorner", canvas, {105, 405}, {30, 30}, Color::red());
    auto* panel = widgettest::Box("Panel", canvas, {540, 960}, {900, 1200});
    panel->GetComponent<Image>()->sprite = Sprite::Create(Texture::FromPixels(sheet));
    rt.Step();
    ASSERT_EQ(witness.Difference(), "");
    // The 30 boxes of the row and the mover lie wholly under the opaque part of the panel, which
    // makes 31.
    EXPECT_GE(cache().lastHidden(), 31u) << "the row below and the mover at least";

    // What moves under the panel changes no pixel, so nothing is drawn.
    const auto pixels = cache().drawnPixels();
    // Five steps of 3 lift the row from 900 to 915, still far inside the panel's opaque area.
    for (int i = 0; i < 5; ++i) {
        for (GameObject* box : under) box->transform().anchoredPosition += Vec2{0, 3};
        rt.Step();
    }
    EXPECT_EQ(cache().drawnPixels(), pixels);
    corner->transform().anchoredPosition += Vec2{2, 0};
    rt.Step();
    EXPECT_EQ(witness.Difference(), "") << "a box in the see-through corner still shows";

    panel->GetComponent<Image>()->color = Color(1, 1, 1, 0.9f);
    rt.Step();
    EXPECT_EQ(cache().lastHidden(), 0u) << "a translucent panel hides nothing";
    EXPECT_EQ(witness.Difference(), "");
}

TEST_F(DrawingWhatShows, AnEmojiInItsOwnColoursShowsAsADrawingInFullWould) {
    // An emoji is a picture of its own over the text's letters: opaque where its face is,
    // so what it covers may be skipped, and never tinted.
    auto* node = widgettest::Box("Name", canvas, {540, 1100}, {700, 200});
    // The box is wanted only for its rectangle; with its image off, the text alone is drawn there.
    node->GetComponent<Image>()->SetEnabled(false);
    auto* name = node->AddComponent<Text>();
    name->fontSize = 120;
    name->alignment = TextAnchor::MiddleCenter;
    // The four escaped bytes are a single UTF-8 character. The "!" is no hex digit, so the last
    // escape ends before it.
    name->SetText("Mai\xF0\x9F\x98\x80!");
    auto* over = widgettest::Box("Over", canvas, {300, 1100}, {80, 80}, Color(0.1f, 0.3f, 1, 0.9f));
    rt.Step();
    ASSERT_EQ(witness.Difference(), "");
    const auto frame = rt->ReadPixels();
    int yellow = 0;
    // Frame rows count down from the top while positions count up, so the text's centre at 1100 is
    // row 1920 - 1100 = 820.
    for (int y = 700; y < 900; ++y)
        for (int x = 0; x < frame->width; ++x) {
            const Color c = frame->At(x, y);
            // Adds 1 for each yellow pixel. The backdrop's blue is 0.4 throughout, so the limit of
            // 0.3 keeps it out of the count.
            yellow += c.r > 0.85f && c.g > 0.65f && c.b < 0.3f;
        }
    ASSERT_GT(yellow, 500) << "the smiling face shows in its own yellow";
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a box moves onto the emoji", [&] { over->transform().anchoredPosition = {560, 1100}; }},
        {"the box goes under the text", [&] { over->SetSiblingIndex(node->GetSiblingIndex()); }},
        {"the text changes colour", [&] { name->color = Color(1, 0.2f, 0.2f, 1); }},
        {"the text fades", [&] { name->color = Color(1, 0.2f, 0.2f, 0.5f); }},
        {"the text moves", [&] { node->transform().anchoredPosition += Vec2{13.5f, -7.25f}; }},
        {"the emoji goes", [&] { name->SetText("Mai!"); }},
    };
    for (const auto& c : cases) {
        c.change();
        rt.Step();
        EXPECT_EQ(witness.Difference(), "") << c.what;
    }
}

// The band below the frame (the test-mode banner's) is part of the surface: drawing in it
// and across its edge is redrawn in parts as anywhere else.
TEST(DrawingWhatShowsWithABand, WhatMovesIntoTheBandShowsAsADrawingInFullWould) {
    testsupport::TempDataFolder folder;
    auto options = testsupport::TestRuntime::DefaultOptions();
    options.drawEveryFrame = true;
    options.surface = {110};
    testsupport::TestRuntime rt(options);
    testsupport::FrameWitness witness(rt.runtime());
    GameObject* canvas = Canvas::Create("Canvas")->gameObject();
    widgettest::Box("Backdrop", canvas, {540, 960}, {1080, 1920}, Color(0.3f, 0.2f, 0.4f, 1));
    widgettest::Box("Banner", canvas, {540, -55}, {1080, 110}, Color(0.9f, 0.9f, 0.2f, 1));
    GameObject* mover = widgettest::Box("Mover", canvas, {300, 200}, {160, 90}, Color(1, 0.5f, 0, 0.8f));
    rt.Step();
    // The band adds its 110 rows to the frame's 1920.
    ASSERT_EQ(rt->renderer()->height(), 2030);
    ASSERT_EQ(witness.Difference(), "");
    const auto partly = rt->frameCache().partlyDrawnFrames();
    for (int i = 1; i <= 12; ++i) {
        // The mover's lower edge starts at 155 and passes 0 on the eighth step, at -15. After
        // twelve it is centred on (414, -55), wholly in the band.
        mover->transform().anchoredPosition += Vec2{9.5f, -21.25f};   // down across the frame's edge into the band
        rt.Step();
        ASSERT_EQ(witness.Difference(), "") << "frame " << i;
    }
    EXPECT_EQ(rt->frameCache().partlyDrawnFrames(), partly + 12);
    // The mover's right edge ends at 494, so x = 540 shows the banner alone.
    const Color inBand = widgettest::PixelAt(rt.runtime(), {540, -100});
    EXPECT_TRUE(widgettest::Near(inBand, Color(0.9f, 0.9f, 0.2f, 1))) << "the band shows what is drawn there";
}

}  // namespace
