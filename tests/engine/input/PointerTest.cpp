// Pointer events: which node is hit, which handler gets each event, and drags.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/EventSystem.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Graphic.h"
#include "engine/render/Image.h"
#include "support/EngineFixture.h"
#include "support/Journal.h"

using testsupport::Journal;
using testing::ElementsAre;
using testsupport::EngineTest;
using testsupport::MakeBox;

namespace {

// Writes every pointer event it gets as "tag.Event".
class Listener : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler {
public:
    Listener(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    void OnPointerDown(engine::PointerEventData&) override { journal_.Add(tag_ + ".Down"); }
    void OnPointerUp(engine::PointerEventData&) override { journal_.Add(tag_ + ".Up"); }
    void OnPointerClick(engine::PointerEventData&) override { journal_.Add(tag_ + ".Click"); }
    void OnPointerEnter(engine::PointerEventData&) override { journal_.Add(tag_ + ".Enter"); }
    void OnPointerExit(engine::PointerEventData&) override { journal_.Add(tag_ + ".Exit"); }

private:
    Journal& journal_;
    std::string tag_;
};

class Dragger : public engine::Component,
                public engine::IInitializePotentialDragHandler,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler {
public:
    explicit Dragger(Journal& journal) : journal_(journal) {}
    void OnInitializePotentialDrag(engine::PointerEventData&) override { journal_.Add("drag.Init"); }
    void OnBeginDrag(engine::PointerEventData&) override { journal_.Add("drag.Begin"); }
    void OnDrag(engine::PointerEventData& e) override { journal_.Add("drag.Drag " + std::to_string(int(e.position.x))); }
    void OnEndDrag(engine::PointerEventData&) override { journal_.Add("drag.End"); }

private:
    Journal& journal_;
};

engine::GameObject* Box(Journal& j, const char* tag, engine::Vec2 center, engine::Vec2 size = {200, 200},
                        engine::GameObject* parent = nullptr) {
    auto* box = MakeBox(tag, center, size, parent);
    box->AddComponent<Listener>(j, tag);
    return box;
}

}  // namespace

TEST_F(EngineTest, ClickGoesToTheTopmostHitInReverseDrawOrder) {
    Journal& j = journal;
    auto* below = Box(j, "below", {540, 960});
    auto* above = Box(j, "above", {540, 960});
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* expected;
    };
    const Case cases[] = {
        {"later sibling is on top", [] {}, "above"},
        {"inactive node is ignored", [&] { above->SetActive(false); }, "below"},
        {"graphic that is no raycast target",
         [&] {
             above->SetActive(true);
             above->GetComponent<engine::Image>()->raycastTarget = false;
         },
         "below"},
        {"group that lets the pointer through",
         [&] {
             above->GetComponent<engine::Image>()->raycastTarget = true;
             above->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
         },
         "below"},
        {"child drawn above its parent, the click bubbles to the parent's handler",
         [&] {
             above->GetComponent<engine::CanvasGroup>()->blocksRaycasts = true;
             MakeBox("plain child", {0, 0}, {50, 50}, above);
         },
         "above"},
        {"nothing there", [] {}, nullptr},
    };
    for (const Case& c : cases) {
        c.arrange();
        j.Clear();
        const engine::Vec2 at = c.expected ? engine::Vec2{540, 960} : engine::Vec2{100, 100};
        Click(at);
        if (c.expected)
            EXPECT_THAT(j.lines, ElementsAre(std::string(c.expected) + ".Enter", std::string(c.expected) + ".Down",
                                             std::string(c.expected) + ".Up", std::string(c.expected) + ".Click",
                                             std::string(c.expected) + ".Exit"))
                << c.name;
        else
            EXPECT_TRUE(j.lines.empty()) << c.name;
    }
    (void)below;
}

TEST_F(EngineTest, ReleaseElsewhereIsNoClickAndTheSwipeEntersAndLeavesEachNode) {
    Journal& j = journal;
    Box(j, "left", {300, 960});
    Box(j, "right", {780, 960});
    Drag({300, 960}, {780, 960}, 4);
    EXPECT_THAT(j.lines, ElementsAre("left.Enter", "left.Down", "left.Exit", "right.Enter", "left.Up", "right.Exit"));

    // A finger that is not down hovers nothing.
    j.Clear();
    runtime->InjectPointerMove({300, 960});
    Step();
    EXPECT_TRUE(j.lines.empty());
}

TEST_F(EngineTest, EnterAndExitReachEveryAncestorOnTheWay) {
    Journal& j = journal;
    auto* outer = Box(j, "outer", {540, 960}, {600, 600});
    Box(j, "inner", {0, 0}, {100, 100}, outer);
    Drag({300, 960}, {540, 960}, 1);  // press on the outer edge, slide onto the inner node, release
    EXPECT_THAT(j.With("outer.Enter"), ElementsAre("outer.Enter"));
    EXPECT_THAT(j.lines, ElementsAre("outer.Enter", "outer.Down", "inner.Enter", "outer.Up", "inner.Exit", "outer.Exit"));
}

TEST_F(EngineTest, DragsBeginPastTheThresholdAndTakeThePressAway) {
    Journal& j = journal;
    auto* list = MakeBox("list", {540, 960}, {800, 800});
    list->AddComponent<Dragger>(j);
    auto* button = Box(j, "button", {0, 0}, {200, 200}, list);
    (void)button;

    runtime->InjectPointerDown({540, 960});
    runtime->InjectPointerMove({545, 960});  // within the threshold: no drag yet
    Step();
    EXPECT_THAT(j.lines, ElementsAre("button.Enter", "button.Down", "drag.Init"));
    runtime->InjectPointerMove({560, 960});
    runtime->InjectPointerMove({570, 960});
    runtime->InjectPointerUp({570, 960});
    Step();
    EXPECT_THAT(j.lines, ElementsAre("button.Enter", "button.Down", "drag.Init", "drag.Begin", "button.Up",
                                     "drag.Drag 560", "drag.Drag 570", "drag.End", "button.Exit"))
        << "the press target is released when the drag begins, and no click follows";
}

TEST_F(EngineTest, TheHitTestCanBeReplaced) {
    Journal& j = journal;
    auto* a = Box(j, "a", {540, 960});
    Box(j, "b", {540, 960});
    auto previous = engine::EventSystem::SetRaycaster([a](engine::Vec2) { return a->GetComponent<engine::Image>(); });
    Click({10, 10});
    engine::EventSystem::SetRaycaster(previous);
    EXPECT_THAT(j.With("a.Click"), ElementsAre("a.Click"));
    EXPECT_TRUE(j.With("b.").empty());
}

TEST_F(EngineTest, WheelScrollGoesToTheNearestScrollHandler) {
    struct Scroller : engine::Component, engine::IScrollHandler {
        engine::Vec2 total;
        void OnScroll(engine::PointerEventData&, engine::Vec2 delta) override { total += delta; }
    };
    auto* list = MakeBox("list", {540, 960}, {600, 600});
    auto* scroller = list->AddComponent<Scroller>();
    MakeBox("row", {0, 0}, {100, 100}, list);
    runtime->InjectScroll({540, 960}, {0, -2});
    runtime->InjectScroll({100, 100}, {0, -5});  // over nothing
    Step();
    EXPECT_EQ(scroller->total, engine::Vec2(0, -2));
}
