// The cover-flow carousel: the front follows the finger, a flick glides on, every motion
// ends on a cover, covers sink and shrink by their distance from the front, and the
// carousel takes drags only while its camera is on. At half scale, as the album shows it,
// the carousel covers the middle of the screen (x 270 to 810) and a cover is 450 wide.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/widgets/CoverFlow.h"
#include "engine/widgets/Layers.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr int kCovers = 23;

class CoverFlowTest : public testsupport::EngineTest {
protected:
    CoverFlow* Make(int starting, int count = kCovers) {
        CoverFlow* made = CoverFlow::Create("CoverFlow");
        made->gameObject()->transform().localScale = {0.5f, 0.5f};  // 450 reference units a cover
        made->startingCover = starting;
        made->SetCoverCount(count);
        made->camera()->SetEnabled(true);
        Step();
        return made;
    }
    // Runs until the carousel rests; false when it never does.
    bool Settle(CoverFlow* flow) { return runtime.StepUntil([flow] { return flow->isSettled(); }, 600); }
    // A slow drag leaves no speed behind: hold still before lifting the finger.
    void SlowDrag(float fromX, float toX) {
        runtime.Press({fromX, 960});
        for (int i = 1; i <= 20; ++i) {
            runtime->InjectPointerMove({fromX + (toX - fromX) * i / 20.0f, 960});
            Step();
        }
        Step(30);
        runtime.Release({toX, 960});
    }
};

TEST_F(CoverFlowTest, StartsOnTheStartingCoverTakenIntoTheRow) {
    struct Case {
        int starting, count, front;
    } cases[] = {{0, kCovers, 0}, {7, kCovers, 7}, {22, kCovers, 22}, {-1, kCovers, 0}, {40, kCovers, 22}, {3, 1, 0}};
    for (const Case& c : cases) {
        CoverFlow* flow = Make(c.starting, c.count);
        EXPECT_EQ(flow->FrontCover(), c.front) << "starting " << c.starting << " of " << c.count;
        EXPECT_EQ(flow->Depth(c.front), 0);
        EXPECT_TRUE(flow->isSettled());
        Destroy(flow->gameObject());
        Step();
    }
}

TEST_F(CoverFlowTest, AnEmptyRowHasNoFrontAndStaysPut) {
    CoverFlow* flow = Make(0, 0);
    EXPECT_EQ(flow->FrontCover(), -1);
    EXPECT_EQ(flow->Depth(0), -1);
    Drag({900, 960}, {200, 960});
    Step(10);
    EXPECT_EQ(flow->position(), 0);
}

TEST_F(CoverFlowTest, DepthCountsCoversFromTheFrontAndTheFrontDrawsOnTop) {
    CoverFlow* flow = Make(5, 10);
    const int expected[10] = {5, 4, 3, 2, 1, 0, 1, 2, 3, 4};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(flow->Depth(i), expected[i]) << "cover " << i;
    GameObject* row = flow->covers()[5]->parent();
    EXPECT_EQ(row->children().back(), flow->covers()[5]) << "the front cover is drawn last";
    const float front = flow->covers()[5]->transform().localScale.x;
    const float next = flow->covers()[6]->transform().localScale.x;
    const float far = flow->covers()[8]->transform().localScale.x;
    EXPECT_GT(front, next);
    EXPECT_GT(next, far);
    EXPECT_LT(flow->covers()[4]->transform().anchoredPosition.x, 0) << "earlier covers lie to the left";
    EXPECT_GT(flow->covers()[6]->transform().anchoredPosition.x, 0);
}

TEST_F(CoverFlowTest, ASlowDragMovesTheFrontWithTheFingerAndSettlesOnACover) {
    CoverFlow* flow = Make(5);
    SlowDrag(800, 350);  // 450 units to the left: one cover on
    EXPECT_NEAR(flow->position(), 6, 0.1f);
    ASSERT_TRUE(Settle(flow));
    EXPECT_EQ(flow->position(), 6) << "rests exactly on a cover";
    EXPECT_EQ(flow->FrontCover(), 6);

    SlowDrag(350, 650);  // 300 to the right: two thirds of a cover back, nearer to 5
    ASSERT_TRUE(Settle(flow));
    EXPECT_EQ(flow->FrontCover(), 5);
}

TEST_F(CoverFlowTest, AFlickGlidesOnPastTheFingerAndSlowsToACover) {
    CoverFlow* flow = Make(2);
    Drag({800, 960}, {350, 960}, 3);  // one cover's worth, fast
    const float released = flow->position();
    EXPECT_GT(flow->velocity(), 0) << "a flick leaves the row moving";
    ASSERT_TRUE(Settle(flow));
    EXPECT_GT(flow->position(), released) << "it glides on after the release";
    EXPECT_EQ(flow->position(), std::round(flow->position()));
}

TEST_F(CoverFlowTest, NeverLeavesTheRow) {
    CoverFlow* flow = Make(1, 4);
    for (int i = 0; i < 3; ++i) Drag({300, 960}, {800, 960}, 2);  // hard to the right
    ASSERT_TRUE(Settle(flow));
    EXPECT_EQ(flow->FrontCover(), 0);
    for (int i = 0; i < 8; ++i) Drag({800, 960}, {300, 960}, 2);
    EXPECT_LE(flow->position(), 3);
    ASSERT_TRUE(Settle(flow));
    EXPECT_EQ(flow->FrontCover(), 3);
}

TEST_F(CoverFlowTest, ReleaseSettlesAFrontLeftBetweenCovers) {
    CoverFlow* flow = Make(3);
    flow->DragBy(1.4f);
    EXPECT_EQ(flow->FrontCover(), 4) << "the nearest cover is the front while between covers";
    flow->Release();
    ASSERT_TRUE(Settle(flow));
    EXPECT_EQ(flow->position(), 4);
}

TEST_F(CoverFlowTest, TakesNoDragWhileItsCameraIsOff) {
    CoverFlow* flow = Make(5);
    flow->camera()->SetEnabled(false);
    SlowDrag(800, 350);
    Step(60);
    EXPECT_EQ(flow->position(), 5);
}

TEST_F(CoverFlowTest, CoversAreOnItsCamerasLayerAndKeptWhenTheCountChanges) {
    CoverFlow* flow = Make(0, 3);
    GameObject* first = flow->covers()[0];
    flow->SetCoverCount(5);
    EXPECT_EQ(flow->coverCount(), 5);
    EXPECT_EQ(flow->covers()[0], first);
    for (GameObject* cover : flow->covers()) EXPECT_EQ(cover->layer(), Layers::kPickup);
    flow->SetCoverCount(2);
    EXPECT_EQ(flow->coverCount(), 2);
    EXPECT_EQ(flow->covers()[0], first);
}

}  // namespace
