// Canvases and cameras: which pass draws on top, which one takes the tap, and how a
// canvas, a full-screen image or a camera's layer mask keeps taps from what lies below.
#include <gtest/gtest.h>

#include "engine/widgets/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Layers.h"
#include "support/EngineFixture.h"
#include "WidgetTestSupport.h"

using namespace engine;
using widgettest::Box;
using widgettest::TapRecorder;

namespace {

constexpr Vec2 kPoint{540, 960};

class DrawPassesTest : public testsupport::EngineTest {
protected:
    GameObject* Target(const char* name, Canvas* canvas, Color color) {
        GameObject* box = Box(name, canvas->gameObject(), kPoint, {200, 200}, color);
        box->AddComponent<TapRecorder>(taps);
        return box;
    }
    std::string TapAndSee() {
        taps.names.clear();
        Click(kPoint);
        return taps.names.empty() ? "(nothing)" : taps.names.back();
    }
    Color Drawn() { return widgettest::PixelAt(runtime.runtime(), kPoint); }

    widgettest::TapLog taps;
};

TEST_F(DrawPassesTest, SortingOrderDecidesOverTreeOrder) {
    // The higher canvas comes first in the tree; its sorting order still puts it on top.
    Canvas* high = Canvas::Create("High", nullptr, 5);
    Canvas* low = Canvas::Create("Low", nullptr, 0);
    Target("OnHigh", high, Color::red());
    Target("OnLow", low, Color::blue());
    Step();
    EXPECT_EQ(TapAndSee(), "OnHigh");
    EXPECT_TRUE(widgettest::Near(Drawn(), Color::red()));
}

TEST_F(DrawPassesTest, CanvasWithRaycasterOffLetsTapsThrough) {
    Canvas* menu = Canvas::Create("Menu", nullptr, 10);
    Canvas* floor = Canvas::Create("Floor", nullptr, 0);
    Target("MenuButton", menu, Color::red());
    Target("Product", floor, Color::blue());
    menu->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    Step();
    EXPECT_EQ(TapAndSee(), "Product");
    EXPECT_TRUE(widgettest::Near(Drawn(), Color::red())) << "input blocking does not hide the canvas";
    menu->GetComponent<GraphicRaycaster>()->SetEnabled(true);
    EXPECT_EQ(TapAndSee(), "MenuButton");
}

TEST_F(DrawPassesTest, FullScreenImageBlocksWhatLiesUnder) {
    Canvas* top = Canvas::Create("Dialogs", nullptr, 20);
    Canvas* floor = Canvas::Create("Floor", nullptr, 0);
    Target("Product", floor, Color::blue());
    GameObject* black = GameObject::Create("BlackPanel", top->gameObject());
    black->transform().StretchToParent();
    black->AddComponent<Image>()->color = Color{0, 0, 0, 0.5f};
    Step();
    EXPECT_EQ(TapAndSee(), "(nothing)");
    black->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(TapAndSee(), "Product");
    black->SetActive(false);
    EXPECT_EQ(TapAndSee(), "Product");
}

TEST_F(DrawPassesTest, CameraDepthOrdersPassesAndOffCamerasDrawNothing) {
    auto* effectsNode = GameObject::Create("CameraSPEffect");
    auto* effects = effectsNode->AddComponent<Camera>();
    effects->depth = 91;
    auto* guideNode = GameObject::Create("CameraSpotlight");
    auto* guide = guideNode->AddComponent<Camera>();
    guide->depth = 90;
    // Sorting orders only matter within a camera: the deeper camera wins.
    Canvas* effectCanvas = Canvas::Create("Effects", nullptr, 0, effects);
    Canvas* guideCanvas = Canvas::Create("Guide", nullptr, 50, guide);
    Target("Effect", effectCanvas, Color::red());
    Target("Guide", guideCanvas, Color::blue());
    Step();
    EXPECT_EQ(TapAndSee(), "Effect");
    EXPECT_TRUE(widgettest::Near(Drawn(), Color::red()));

    effects->depth = 88;   // a guide message must draw above the effects
    EXPECT_EQ(TapAndSee(), "Guide");
    EXPECT_TRUE(widgettest::Near(Drawn(), Color::blue()));

    guide->SetEnabled(false);
    EXPECT_EQ(TapAndSee(), "Effect");
    EXPECT_TRUE(widgettest::Near(Drawn(), Color::red()));
    effectsNode->SetActive(false);
    EXPECT_EQ(TapAndSee(), "(nothing)");
    EXPECT_TRUE(widgettest::Near(Drawn(), Color::black()));
}

TEST_F(DrawPassesTest, LayerMaskPicksWhatEachCameraDrawsAndTakes) {
    auto* main = GameObject::Create("MainCamera")->AddComponent<Camera>();
    main->cullingMask = Layers::kEverything & ~Layers::Mask(Layers::kSpotlight);
    auto* spot = GameObject::Create("SpotlightCamera")->AddComponent<Camera>();
    spot->depth = 90;
    spot->cullingMask = Layers::GetMask({"Spotlight"});
    Canvas* menu = Canvas::Create("Menu", nullptr, 0, main);
    Canvas* spotlight = Canvas::Create("Spotlight", nullptr, 0, spot);
    GameObject* row = Target("Row", menu, Color::green());
    Target("Cover", menu, Color::blue())->transform().sizeDelta = {400, 400};
    Step();
    EXPECT_EQ(TapAndSee(), "Cover");

    // Lifting the row onto the spotlight layer: only the spotlight camera draws and hits it.
    row->SetParent(spotlight->gameObject(), true);
    Layers::SetLayerRecursively(row, Layers::NameToLayer("Spotlight"));
    EXPECT_EQ(TapAndSee(), "Row");
    EXPECT_TRUE(widgettest::Near(Drawn(), Color::green()));

    // On a layer the spotlight camera does not draw, it is neither seen nor hit.
    Layers::SetLayerRecursively(row, Layers::kDefault);
    EXPECT_EQ(TapAndSee(), "Cover");
    EXPECT_TRUE(widgettest::Near(Drawn(), Color::blue()));
}

TEST(Layers, NamesAndMasks) {
    EXPECT_EQ(Layers::NameToLayer("Spotlight"), Layers::kSpotlight);
    EXPECT_EQ(Layers::NameToLayer("Pickup"), Layers::kPickup);
    EXPECT_EQ(Layers::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(Layers::LayerToName(Layers::kPickup), "Pickup");
    EXPECT_EQ(Layers::GetMask({"Spotlight", "Pickup"}), (1u << 8) | (1u << 9));
    EXPECT_EQ(Layers::GetMask({"Nowhere"}), 0u);
}

TEST(CanvasScaler, ScaleFactorFollowsTheMatchedAxis) {
    CanvasScaler scaler;
    scaler.matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(scaler.ScaleFactor({540, 960}), 0.5f);
    scaler.matchWidthOrHeight = 0;
    EXPECT_FLOAT_EQ(scaler.ScaleFactor({1080, 3840}), 1.0f);
}

}  // namespace
