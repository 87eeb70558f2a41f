// The kept frame of a still screen: reused only while the screen is truly unchanged.
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/FrameCache.h"
#include "support/EngineFixture.h"
#include "WidgetTestSupport.h"

using namespace engine;

namespace {

// Draws with the SDL renderer directly, as a layer that renders on its own might.
class DirectPainter : public Graphic {
public:
    void Draw(DrawContext& ctx) override {
        SDL_Renderer* sdl = ctx.renderer.sdl();
        ++draws;
        (void)sdl;
        ctx.renderer.FillRect({0, 0, 100, 100}, Color::green());
    }
    int draws = 0;
};

class FrameCacheTest : public testsupport::EngineTest {
protected:
    FrameCacheTest() {
        Canvas* canvas = Canvas::Create("Canvas");
        box = widgettest::Box("Box", canvas->gameObject(), {540, 960}, {300, 300}, Color::red());
        Step(3);
    }
    Color Centre() { return widgettest::PixelAt(runtime.runtime(), {540, 960}); }
    GameObject* box;
};

TEST_F(FrameCacheTest, StillScreenIsReusedAndEveryChangeShows) {
    const auto before = FrameCache::Shared().reusedFrames();
    Step(5);
    EXPECT_GE(FrameCache::Shared().reusedFrames(), before + 4);
    EXPECT_TRUE(widgettest::Near(Centre(), Color::red()));

    box->GetComponent<Image>()->color = Color::blue();
    Step();
    EXPECT_TRUE(widgettest::Near(Centre(), Color::blue()));
    box->transform().anchoredPosition = {200, 200};
    EXPECT_TRUE(widgettest::Near(Centre(), Color::black()));
    Step(3);
    EXPECT_TRUE(widgettest::Near(Centre(), Color::black()));
    runtime->SetClearColor(Color::white());
    Step();
    EXPECT_TRUE(widgettest::Near(Centre(), Color::white())) << "a new clear colour is a change";
}

TEST_F(FrameCacheTest, PictureRedrawnWhenItsPixelsChange) {
    auto texture = Texture::Solid(4, 4, Color::red());
    box->GetComponent<Image>()->color = Color::white();
    box->GetComponent<Image>()->sprite = Sprite::Create(texture);
    Step(4);
    EXPECT_TRUE(widgettest::Near(Centre(), Color::red()));
    auto pixels = texture->ReadPixels();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) pixels.Set(x, y, Color::green());
    box->GetComponent<Image>()->sprite = Sprite::Create(Texture::FromPixels(pixels));
    Step();
    EXPECT_TRUE(widgettest::Near(Centre(), Color::green()));
}

TEST_F(FrameCacheTest, GraphicDrawingOnItsOwnIsNeverServedStale) {
    auto* painter = GameObject::Create("Painter", box)->AddComponent<DirectPainter>();
    Step(5);
    EXPECT_EQ(painter->draws, 5) << "drawn every frame";
    EXPECT_TRUE(widgettest::Near(widgettest::PixelAt(runtime.runtime(), {50, 50}), Color::green()));
    EXPECT_TRUE(widgettest::Near(Centre(), Color::red())) << "what was recorded before it is drawn first";
}

}  // namespace
