// The game's frame on the surface with and without a band of its own below it: where the
// frame and the band land headless, how window points map back to reference units, and
// taps in a real (dummy-driver) window landing on what is drawn under them.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/SurfaceLayout.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

using namespace engine;

namespace {

constexpr float kBand = 110;

TEST(SurfaceLayout, WindowPointsMapToTheFrameAndTheBandBelowIt) {
    struct Case {
        float band;
        Vec2 window;
        Vec2 point;      // window units, y down
        Vec2 expected;   // reference units
    };
    const Case cases[] = {
        {0, {540, 960}, {270, 480}, {540, 960}},
        {0, {540, 960}, {0, 960}, {0, 0}},
        // The window keeps the surface's shape: the frame's bottom edge is 960 down.
        {kBand, {540, 1015}, {270, 960}, {540, 0}},
        {kBand, {540, 1015}, {270, 0}, {540, 1920}},
        {kBand, {540, 1015}, {270, 1015}, {540, -kBand}},
        // A wider window: bars at the sides, the same mapping inside them.
        {kBand, {1080, 1015}, {270 + 270, 960}, {540, 0}},
        {kBand, {1080, 1015}, {270, 0}, {0, 1920}},
    };
    for (const Case& c : cases) {
        const SurfaceLayout layout{c.band};
        const Vec2 at = layout.WindowToReference(c.window, c.point);
        EXPECT_NEAR(at.x, c.expected.x, 0.01) << c.band << " " << c.window.x << " " << c.point.x << "," << c.point.y;
        EXPECT_NEAR(at.y, c.expected.y, 0.01) << c.band << " " << c.window.x << " " << c.point.x << "," << c.point.y;
        // And back.
        const Rect back = layout.ReferenceToWindow(c.window, {c.expected.x, c.expected.y, 0, 0});
        EXPECT_NEAR(back.x, c.point.x, 0.01);
        EXPECT_NEAR(back.y, c.point.y, 0.01);
    }
}

TEST(SurfaceLayout, TheHeadlessSurfaceHoldsTheFrameOnTopAndTheBandBelow) {
    for (float band : {0.0f, kBand}) {
        SCOPED_TRACE(band);
        auto surface = CreateSoftwareRenderer({band});
        ASSERT_TRUE(surface);
        EXPECT_EQ(surface->width(), 1080);
        EXPECT_EQ(surface->height(), int(1920 + band));
        surface->BeginFrame(Color::black());
        surface->FillRect({0, 0, 1080, 10}, Color::red());        // the frame's bottom row
        surface->FillRect({0, 1910, 1080, 10}, Color::green());   // its top row
        surface->FillRect({0, -band, 1080, band}, Color::blue()); // the band (nothing without one)
        surface->EndFrame();
        const PixelBuffer frame = *surface->ReadPixels();
        EXPECT_EQ(frame.At(540, 0).g, 1.0f) << "the frame's top is the surface's top";
        EXPECT_EQ(frame.At(540, 1915).r, 1.0f);
        if (band > 0) EXPECT_EQ(frame.At(540, 1920 + int(band) - 1).b, 1.0f) << "the band is under the frame";
    }
}

// A button on the frame's bottom edge, tapped through SDL's own mouse events.
TEST(SurfaceLayout, TapsInAWindowWithABandLandOnWhatIsDrawnThere) {
    testsupport::TempDataFolder folder;
    RuntimeOptions options = testsupport::TestRuntime::DefaultOptions();
    options.display = RuntimeOptions::Display::Window;
    options.surface = {kBand};
    testsupport::TestRuntime runtime(options);
    SDL_Window* window = runtime->renderer() ? runtime->renderer()->window() : nullptr;
    if (!window) GTEST_SKIP() << "no window opens here";
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    ASSERT_GT(h, 0);
    EXPECT_NEAR(double(w) / h, 1080.0 / (1920 + kBand), 0.005) << w << " x " << h << ": the window keeps the surface's shape";

    GameObject* canvas = Canvas::Create("Canvas")->gameObject();
    GameObject* node = GameObject::Create("Bottom", canvas);
    node->transform().anchorMin = node->transform().anchorMax = {0.5f, 0};
    node->transform().pivot = {0.5f, 0};
    node->transform().sizeDelta = {1080, 100};
    node->AddComponent<Image>();
    int clicks = 0;
    node->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    runtime.Step();

    const auto click = [&](Vec2 at) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = SDL_GetWindowID(window);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = int(at.x);
            e.button.y = int(at.y);
            SDL_PushEvent(&e);
            runtime.Step();
        }
    };
    const Rect button = options.surface.ReferenceToWindow({float(w), float(h)}, {0, 0, 1080, 100});
    click({button.x + button.width / 2, button.y + button.height / 2});
    EXPECT_EQ(clicks, 1) << "the button on the frame's bottom edge, just above the band";
    click({270, float(h) - 5});
    EXPECT_EQ(clicks, 1) << "the band is not the button";
}

}  // namespace
