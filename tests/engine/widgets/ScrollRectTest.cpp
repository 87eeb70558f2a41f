// The scroll view: drags move the content, a release glides on and slows to a stop,
// pulling past an edge springs back, and all of it in unscaled time.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/loop/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollRect.h"
#include "support/EngineFixture.h"
#include "WidgetTestSupport.h"

using namespace engine;

namespace {

class ScrollRectTest : public testsupport::EngineTest {
protected:
    ScrollRectTest() {
        Canvas* canvas = Canvas::Create("Canvas");
        // A 600 x 800 view centred on the screen, over a list 3000 high anchored at its top.
        GameObject* view = widgettest::Box("ScrollView", canvas->gameObject(), {540, 960}, {600, 800});
        view->AddComponent<RectMask2D>();
        GameObject* list = GameObject::Create("Content", view);
        auto& t = list->transform();
        t.anchorMin = {0, 1};
        t.anchorMax = {1, 1};
        t.pivot = {0.5f, 1};
        t.sizeDelta = {0, 3000};
        list->AddComponent<Image>()->color = Color::blue();
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = list;
        content = list;
        Step();
    }
    float Y() const { return content->transform().anchoredPosition.y; }
    // A quick upward flick of `distance` over a few frames.
    void Flick(float distance, int moves = 4) { Drag({540, 700}, {540, 700 + distance}, moves); }

    ScrollRect* scroll;
    GameObject* content;
};

TEST_F(ScrollRectTest, DragMovesTheContentWithTheFinger) {
    runtime.Press({540, 700});
    for (int i = 1; i <= 10; ++i) {
        runtime->InjectPointerMove({540, 700.0f + 20 * i});
        Step();
    }
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_NEAR(Y(), 200, 0.5f) << "the drag counts from the press point";
    runtime.Release({540, 900});
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollRectTest, ReleasedContentGlidesThenStops) {
    Flick(200);
    const float released = Y();
    EXPECT_GT(scroll->velocity().y, 100) << "a flick leaves the content moving";
    Step(10);
    EXPECT_GT(Y(), released) << "it glides on after the release";
    float previous = Y();
    float previousSpeed = scroll->velocity().y;
    int frames = 0;
    while (scroll->velocity().y != 0 && frames < 1200) {
        Step();
        ++frames;
        EXPECT_GE(Y(), previous);
        EXPECT_LE(scroll->velocity().y, previousSpeed) << "it only slows down";
        previous = Y();
        previousSpeed = scroll->velocity().y;
    }
    EXPECT_LT(frames, 1200) << "inertia comes to a stop";
    const float stopped = Y();
    Step(30);
    EXPECT_FLOAT_EQ(Y(), stopped);
    EXPECT_LE(Y(), 2200) << "never past the end of the list";
}

TEST_F(ScrollRectTest, PullPastTheTopSpringsBackWithRubberBand) {
    // Dragging down at the top: the content follows less than the finger, then springs back.
    Drag({540, 1100}, {540, 700}, 8);
    EXPECT_LT(Y(), 0);
    EXPECT_GT(Y(), -400) << "over-stretch follows the finger less than one to one";
    EXPECT_TRUE(runtime.StepUntil([&] { return std::abs(Y()) < 0.01f && scroll->velocity().y == 0; }, 120));
}

TEST_F(ScrollRectTest, GlidesAtTimeScaleZeroAndStopsOnRequest) {
    Time::SetTimeScale(0);
    Flick(200);
    const float released = Y();
    Step(5);
    EXPECT_GT(Y(), released) << "the menus scroll while the game is paused";
    scroll->StopMovement();
    const float stood = Y();
    Step(5);
    EXPECT_FLOAT_EQ(Y(), stood);
    Time::SetTimeScale(1);
}

TEST_F(ScrollRectTest, NormalizedPositionAndScrollbar) {
    GameObject* bar = GameObject::Create("Scrollbar", scroll->gameObject());
    GameObject* area = GameObject::Create("Sliding Area", bar);
    area->transform().StretchToParent();
    GameObject* handle = GameObject::Create("Handle", area);
    auto* scrollbar = bar->AddComponent<Scrollbar>();
    scrollbar->handleRect = handle;
    scroll->verticalScrollbar = scrollbar;
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 2200, 0.01f);
    EXPECT_NEAR(scrollbar->size, 800.0f / 3000.0f, 1e-4);
    EXPECT_NEAR(handle->transform().anchorMin.y, 0, 1e-4) << "at the bottom of the list the handle is at the bottom";
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(handle->transform().anchorMax.y, 1, 1e-4);
}

}  // namespace
