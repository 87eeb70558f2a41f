// The window shows the compositor's frame: its surface holds the frame scaled to the
// window, letterboxed, after every change, whether the frame was drawn in full or in part,
// and pointer positions map through the same placement; with a band below the frame as
// without. (Under the test preset's dummy video driver the window surface is plain memory.)
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/render/FrameCache.h"
#include "engine/render/WindowRenderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetTestSupport.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The frame scaled into a surface of this size the way the window does it, for 2:1 and
// 1:1: each output pixel the mean of the frame pixels under it.
Color Expected(const PixelBuffer& frame, const SDL_Rect& area, int x, int y) {
    const int k = frame.width / area.w;
    float r = 0, g = 0, b = 0;
    for (int dy = 0; dy < k; ++dy)
        for (int dx = 0; dx < k; ++dx) {
            const Color c = frame.At((x - area.x) * k + dx, (y - area.y) * k + dy);
            r += c.r, g += c.g, b += c.b;
        }
    return {r / float(k * k), g / float(k * k), b / float(k * k), 1};
}

Color SurfaceAt(SDL_Surface* surface, int x, int y) {
    Uint8 r, g, b;
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::size_t(y) * std::size_t(surface->pitch);
    Uint32 pixel = 0;
    std::memcpy(&pixel, row + std::size_t(x) * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return Color::FromBytes(r, g, b, 255);
}

// The band below the frame: none, or one as tall as the test-mode banner's.
class WindowSurface : public ::testing::TestWithParam<float> {
protected:
    static RuntimeOptions InAWindow() {
        auto options = testsupport::TestRuntime::DefaultOptions();
        options.display = RuntimeOptions::Display::Window;
        // Half the frame's size (the band's share added on opening), so each window pixel is 2 x 2 of the frame's.
        options.window.width = 540;
        options.window.height = 960;
        options.surface = {GetParam()};
        return options;
    }
    WindowSurface() {
        Canvas* canvas = Canvas::Create("Canvas");
        widgettest::Box("Left", canvas->gameObject(), {270, 960}, {540, 1920}, Color(0.8f, 0.1f, 0.1f, 1));
        widgettest::Box("Right", canvas->gameObject(), {810, 960}, {540, 1920}, Color(0.1f, 0.2f, 0.9f, 1));
        if (GetParam() > 0)
            widgettest::Box("Band", canvas->gameObject(), {540, -GetParam() / 2}, {1080, GetParam()}, Color(0.1f, 0.8f, 0.3f, 1));
        mover = widgettest::Box("Mover", canvas->gameObject(), {300, 500}, {121, 77}, Color(1, 1, 0.2f, 0.7f));
        rt.Step();
    }
    SDL_Window* window() { return rt->renderer() ? rt->renderer()->window() : nullptr; }

    // "" when every pixel of the window shows the frame (borders black).
    std::string Mismatch() {
        SDL_Surface* surface = SDL_GetWindowSurface(window());
        if (!surface) return "no window surface";
        const auto frame = rt->renderer()->ReadPixels();
        const SDL_Rect area = static_cast<detail::WindowRenderer*>(rt->renderer())->Placement(surface->w, surface->h);
        if (frame->width != 2 * area.w && frame->width != area.w) return "the frame is not shown at 2:1 or 1:1";
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) {
                const bool inside = x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
                const Color want = inside ? Expected(*frame, area, x, y) : Color::black();
                const Color got = SurfaceAt(surface, x, y);
                if (!widgettest::Near(got, want, 1.5f / 255)) {
                    std::ostringstream text;
                    text << "window pixel (" << x << ", " << y << ") of " << surface->w << " x " << surface->h << " is "
                         << int(got.R8()) << "," << int(got.G8()) << "," << int(got.B8()) << ", the frame there "
                         << int(want.R8()) << "," << int(want.G8()) << "," << int(want.B8());
                    return text.str();
                }
            }
        return "";
    }

    testsupport::TempDataFolder folder;
    testsupport::TestRuntime rt{InAWindow()};
    GameObject* mover = nullptr;
};

TEST_P(WindowSurface, EveryChangeReachesTheWindowScaledToIt) {
    if (!window()) GTEST_SKIP() << "no window opens here (the test preset uses SDL's dummy video driver)";
    int w = 0, h = 0;
    SDL_GetWindowSize(window(), &w, &h);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960 + int(GetParam() / 2)) << "the window opens in the surface's shape";
    EXPECT_EQ(Mismatch(), "");
    const auto partly = rt->frameCache().partlyDrawnFrames();
    for (int i = 1; i <= 5; ++i) {
        mover->transform().anchoredPosition += Vec2{31.5f, 17.25f};
        rt.Step();
        ASSERT_EQ(Mismatch(), "") << "after move " << i;
    }
    EXPECT_EQ(rt->frameCache().partlyDrawnFrames(), partly + 5) << "the moves were drawn in part";
}

TEST_P(WindowSurface, AResizedWindowShowsTheFrameLetterboxedAndPointsMapThroughIt) {
    if (!window()) GTEST_SKIP() << "no window opens here (the test preset uses SDL's dummy video driver)";
    const int band = int(GetParam());
    SDL_SetWindowSize(window(), 1280, 1920 + band);   // wider than the surface: black bars either side
    rt.Step();
    ASSERT_EQ(SDL_GetWindowSurface(window())->w, 1280);
    EXPECT_EQ(Mismatch(), "");
    mover->transform().anchoredPosition = {700, 1400};
    rt.Step();
    EXPECT_EQ(Mismatch(), "");

    auto* renderer = static_cast<detail::WindowRenderer*>(rt->renderer());
    const SDL_Rect shown = renderer->ReferenceToWindow({700, 1400, 0, 0});
    const Vec2 back = renderer->WindowToReference(float(shown.x), float(shown.y));
    EXPECT_NEAR(back.x, 700, 1.0f);
    EXPECT_NEAR(back.y, 1400, 1.0f);
    EXPECT_NEAR(renderer->WindowToReference(100, 0).x, 0, 1.0f) << "the bar's inner edge is the frame's left edge";
    EXPECT_NEAR(renderer->WindowToReference(640, 1920).y, 0, 1.0f) << "the frame's bottom edge, the band under it";
    EXPECT_NEAR(renderer->WindowToReference(640, float(1920 + band)).y, -float(band), 1.0f) << "the band's bottom edge";
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutABand, WindowSurface, ::testing::Values(0.0f, 110.0f),
                         [](const auto& info) { return info.param > 0 ? "Band" : "FrameAlone"; });

}  // namespace
