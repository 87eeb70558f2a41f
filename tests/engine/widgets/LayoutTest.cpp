// Layout groups and the content size fitter, as the menus' lists and grids use them.
#include <gtest/gtest.h>

#include "engine/loop/FrameHooks.h"
#include "engine/render/Image.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "support/EngineFixture.h"
#include "WidgetTestSupport.h"

using namespace engine;

namespace {

class LayoutTest : public testsupport::EngineTest {
protected:
    LayoutTest() : canvas(Canvas::Create("Canvas")) {
        list = GameObject::Create("Content", canvas->gameObject());
        list->transform().sizeDelta = {600, 1000};
    }
    GameObject* Row(const char* name, Vec2 size) {
        GameObject* row = GameObject::Create(name, list);
        row->transform().sizeDelta = size;
        return row;
    }
    // The top-left corner of a child in its parent's space, measured from the parent's top-left (y down).
    static Vec2 TopLeft(GameObject* child) {
        const Rect parent = child->parent()->transform().rect();
        const auto corners = child->transform().GetWorldCorners();
        const Vec2 local = child->parent()->transform().InverseTransformPoint(corners[1]);
        return {local.x - parent.xMin(), parent.yMax() - local.y};
    }
    Canvas* canvas;
    GameObject* list;
};

TEST_F(LayoutTest, VerticalGroupStacksRowsWithPaddingAndSpacing) {
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 20, 0};
    group->spacing = 20;
    group->childAlignment = TextAnchor::UpperCenter;
    GameObject* a = Row("A", {300, 100});
    GameObject* skipped = Row("Skipped", {300, 100});
    skipped->AddComponent<LayoutElement>()->ignoreLayout = true;
    GameObject* b = Row("B", {500, 50});
    GameObject* hidden = Row("Hidden", {300, 100});
    hidden->SetActive(false);
    GameObject* c = Row("C", {200, 80});
    LayoutRebuilder::Rebuild(list);
    EXPECT_EQ(TopLeft(a), (Vec2{150, 20}));
    EXPECT_EQ(TopLeft(b), (Vec2{50, 140}));
    EXPECT_EQ(TopLeft(c), (Vec2{200, 210}));
    EXPECT_EQ(group->PreferredSize(), (Vec2{520, 290}));
}

TEST_F(LayoutTest, VerticalGroupCanSizeRowsToFullWidthAndPreferredHeight) {
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = group->childForceExpandWidth = true;
    GameObject* a = Row("A", {100, 100});
    a->AddComponent<LayoutElement>()->preferredHeight = 140;
    LayoutRebuilder::Rebuild(list);
    EXPECT_EQ(a->transform().rect().size(), (Vec2{600, 140}));
}

TEST_F(LayoutTest, GridFillsRowsAndFitterGrowsTheContent) {
    auto* grid = list->AddComponent<GridLayoutGroup>();
    grid->cellSize = {180, 200};
    grid->spacing = {30, 40};
    auto* fitter = list->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(Row("Cell", {10, 10}));
    LayoutRebuilder::Rebuild(list);
    // 600 wide: three columns of 180 with 30 between.
    EXPECT_EQ(grid->Columns(cells.size()), 3);
    EXPECT_EQ(TopLeft(cells[0]), (Vec2{0, 0}));
    EXPECT_EQ(TopLeft(cells[2]), (Vec2{420, 0}));
    EXPECT_EQ(TopLeft(cells[3]), (Vec2{0, 240}));
    EXPECT_EQ(TopLeft(cells[6]), (Vec2{0, 480}));
    EXPECT_EQ(cells[6]->transform().rect().size(), (Vec2{180, 200}));
    EXPECT_FLOAT_EQ(list->transform().rect().height, 680) << "three rows of 200 with 40 between";

    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    cells[6]->SetActive(false);
    LayoutRebuilder::Rebuild(list);
    EXPECT_EQ(TopLeft(cells[5]), (Vec2{210, 480}));
    EXPECT_FLOAT_EQ(list->transform().rect().height, 680);
}

TEST_F(LayoutTest, LayoutRunsEveryFrameWithoutBeingAsked) {
    list->AddComponent<VerticalLayoutGroup>()->spacing = 10;
    GameObject* a = Row("A", {100, 100});
    Step();
    GameObject* b = Row("B", {100, 100});
    Step();
    EXPECT_EQ(TopLeft(b), (Vec2{0, 110}));
    a->SetActive(false);
    Step();
    EXPECT_EQ(TopLeft(b), (Vec2{0, 0}));
}

TEST_F(LayoutTest, TextRowsTakeTheirPreferredHeight) {
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->childControlHeight = true;
    GameObject* row = Row("Message", {600, 10});
    auto* text = row->AddComponent<Text>();
    text->fontSize = 30;
    text->SetText("一行目\n二行目\n三行目");
    LayoutRebuilder::Rebuild(list);
    EXPECT_GT(row->transform().rect().height, 3 * 30.0f);
    EXPECT_LT(row->transform().rect().height, 3 * 60.0f);
}

TEST_F(LayoutTest, AChangeMadeAfterTheFramesLayoutStillShowsInTheNextDrawnFrame) {
    list->AddComponent<VerticalLayoutGroup>();
    GameObject* a = Row("A", {600, 100});
    a->AddComponent<Image>()->color = Color::red();
    GameObject* b = Row("B", {600, 100});
    b->AddComponent<Image>()->color = Color::green();
    Step();
    // Made at the end of the frame, long after that frame's layout pass.
    bool changed = false;
    FrameHooks::Add(FramePhase::EndOfFrame, [&] {
        if (std::exchange(changed, true)) return;
        a->transform().sizeDelta.y = 300;
        b->SetAsFirstSibling();
    }, list);
    Step();
    // The content's top edge is at y 1460 on screen: B first, then the taller A.
    EXPECT_TRUE(widgettest::Near(widgettest::PixelAt(runtime.runtime(), {540, 1410}), Color::green()));
    EXPECT_TRUE(widgettest::Near(widgettest::PixelAt(runtime.runtime(), {540, 1100}), Color::red()));
    EXPECT_EQ(TopLeft(a), (Vec2{0, 100}));
}

TEST_F(LayoutTest, InnerFittersSizeTheirNodesBeforeOuterOnesWhateverOrderTheyWereMade) {
    list->AddComponent<VerticalLayoutGroup>();
    list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    GameObject* inner = Row("Inner", {600, 100});
    inner->AddComponent<VerticalLayoutGroup>();
    inner->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) GameObject::Create("Line", inner)->transform().sizeDelta = {600, 100};
    GameObject* footer = Row("Footer", {600, 50});
    Step();
    EXPECT_FLOAT_EQ(inner->transform().rect().height, 300);
    EXPECT_FLOAT_EQ(list->transform().rect().height, 350) << "the outer fitter saw the inner one's result";
    EXPECT_EQ(TopLeft(footer), (Vec2{0, 300}));
}

TEST_F(LayoutTest, GroupsFollowActivationAdditionsRemovalsAndMoves) {
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    GameObject* a = Row("A", {100, 100});
    GameObject* b = Row("B", {100, 100});
    Step();
    ASSERT_EQ(TopLeft(b), (Vec2{0, 100}));

    list->SetActive(false);
    b->transform().anchoredPosition.x += 50;
    Step();
    EXPECT_EQ(TopLeft(b), (Vec2{50, 100})) << "a switched-off group places nothing";
    list->SetActive(true);
    Step();
    EXPECT_EQ(TopLeft(b), (Vec2{0, 100}));

    // A group made at run time joins the next pass; a row moved into it follows it.
    GameObject* side = GameObject::Create("Side", canvas->gameObject());
    side->transform().sizeDelta = {300, 600};
    side->AddComponent<VerticalLayoutGroup>()->padding.top = 40;
    a->SetParent(side, false);
    Step();
    EXPECT_EQ(TopLeft(a), (Vec2{0, 40}));
    EXPECT_EQ(TopLeft(b), (Vec2{0, 0})) << "the row left behind moved up";

    Destroy(group);
    Step();
    b->transform().anchoredPosition.x += 50;
    Step();
    EXPECT_EQ(TopLeft(b), (Vec2{50, 0})) << "a removed group places nothing";
    EXPECT_EQ(TopLeft(a), (Vec2{0, 40}));
}

}  // namespace
