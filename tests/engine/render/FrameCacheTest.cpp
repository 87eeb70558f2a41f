// Frames are drawn only when someone sees them and only when they changed; every change
// shows, and a still screen is never drawn twice.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollRect.h"
#include "support/EngineFixture.h"
#include "engine/widgets/WidgetTestSupport.h"

using namespace engine;

namespace {

// Draws with the SDL renderer directly, as a layer that renders on its own might.
class DirectPainter : public Graphic {
public:
    void Draw(DrawContext& ctx) override {
        (void)ctx.renderer.sdl();
        ++draws;
        ctx.renderer.FillRect({0, 0, 100, 100}, Color::green());
    }
    int draws = 0;
};

class FrameCacheTest : public testsupport::EngineTest {
protected:
    FrameCacheTest() {
        Canvas* canvas = Canvas::Create("Canvas");
        box = widgettest::Box("Box", canvas->gameObject(), {540, 960}, {300, 300}, Color::red());
        Step();
    }
    Color Centre() { return widgettest::PixelAt(runtime.runtime(), {540, 960}); }
    FrameCache& cache() { return runtime->frameCache(); }
    GameObject* box;
};

TEST_F(FrameCacheTest, HeadlessStepsDrawNothingUntilAFrameIsRead) {
    const auto drawn = cache().drawnFrames();
    Step(10);
    EXPECT_EQ(cache().drawnFrames(), drawn);
    EXPECT_TRUE(widgettest::Near(Centre(), Color::red()));
    EXPECT_EQ(cache().drawnFrames(), drawn + 1);

    // A capture draws the frame it is taken in.
    box->GetComponent<Image>()->color = Color::blue();
    runtime->CaptureScreenshot(folder.path() / "shot.png");
    Step();
    EXPECT_EQ(cache().drawnFrames(), drawn + 2);
}

TEST_F(FrameCacheTest, StillScreenIsDrawnOnceAndEveryChangeShows) {
    EXPECT_TRUE(widgettest::Near(Centre(), Color::red()));
    const auto drawn = cache().drawnFrames();
    const auto reused = cache().reusedFrames();
    Step(3);
    EXPECT_TRUE(widgettest::Near(Centre(), Color::red()));
    EXPECT_TRUE(widgettest::Near(Centre(), Color::red()));
    EXPECT_EQ(cache().drawnFrames(), drawn);
    EXPECT_EQ(cache().reusedFrames(), reused + 2);

    box->GetComponent<Image>()->color = Color::blue();
    EXPECT_TRUE(widgettest::Near(Centre(), Color::blue()));
    box->transform().anchoredPosition = {200, 200};
    EXPECT_TRUE(widgettest::Near(Centre(), Color::black()));
    runtime->SetClearColor(Color::white());
    EXPECT_TRUE(widgettest::Near(Centre(), Color::white())) << "a new clear colour is a change";
}

TEST_F(FrameCacheTest, PictureRedrawnWhenItsPixelsChange) {
    auto texture = Texture::Solid(4, 4, Color::red());
    box->GetComponent<Image>()->color = Color::white();
    box->GetComponent<Image>()->sprite = Sprite::Create(texture);
    EXPECT_TRUE(widgettest::Near(Centre(), Color::red()));
    SDL_Surface* surface = texture->surface();
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    for (int i = 0; i < 16; ++i) pixels[i * 4 + 0] = 0, pixels[i * 4 + 1] = 255;
    texture->MarkChanged();
    EXPECT_TRUE(widgettest::Near(Centre(), Color::green())) << "same texture, new version";
}

TEST_F(FrameCacheTest, AFrameBegunElsewhereIsNotTakenForTheKeptOne) {
    EXPECT_TRUE(widgettest::Near(Centre(), Color::red()));
    Renderer& target = *runtime->renderer();
    target.BeginFrame(Color::black());
    target.EndFrame();
    EXPECT_TRUE(widgettest::Near(Centre(), Color::red()));
}

TEST_F(FrameCacheTest, GraphicDrawingOnItsOwnIsNeverServedStale) {
    auto* painter = GameObject::Create("Painter", box)->AddComponent<DirectPainter>();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(widgettest::Near(widgettest::PixelAt(runtime.runtime(), {50, 50}), Color::green()));
    EXPECT_EQ(painter->draws, 3) << "drawn at every read";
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
    EXPECT_TRUE(widgettest::Near(Centre(), Color(0.5f, 0, 0.5f)));
    backdrop->SetActive(false);

    // A screen-sized fill inside a smaller clip hides only what lies inside the clip.
    widgettest::Box("Corner", box->parent(), {100, 1800}, {100, 100}, Color::green());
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
    rt.Step(4);
    EXPECT_EQ(rt->frameCache().drawnFrames(), 1u);
    EXPECT_EQ(rt->frameCache().reusedFrames(), 3u);
    box->GetComponent<Image>()->color = Color::blue();
    rt.Step();
    EXPECT_EQ(rt->frameCache().drawnFrames(), 2u);
}

}  // namespace
