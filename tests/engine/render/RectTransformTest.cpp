// Placing rectangles: anchors, pivots, sizes, parents' scale and rotation (y up).
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using testsupport::EngineTest;

namespace {

// Sets transform fields directly and compares the world positions, corners and scales computed
// from them. Results are asked for right after a field changes, with no frame step between, so
// they must reflect the current fields and those of the parents. The cases go from single root
// rectangles to a scaled and turned parent, and then to moving a node between parents. The
// tolerance of 0.001 allows for float error in the rotations.
void ExpectNear(engine::Vec2 actual, engine::Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

}  // namespace

TEST_F(EngineTest, RootRectanglesArePlacedInTheReferenceArea) {
    struct Case {
        const char* name;
        engine::Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        engine::Vec2 position;      // of the pivot, reference space
        engine::Vec2 bottomLeft;    // world corners
        engine::Vec2 topRight;
    };
    // The last case as an example: the anchors span the full width of 1080 and sizeDelta takes off
    // 100, leaving 980 from 50 to 1030. Vertically both anchors sit at 960, the offset lifts the
    // pivot to 1060, and a height of 60 gives 1030 to 1090.
    const Case cases[] = {
        {"defaults", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {540, 960}, {490, 910}, {590, 1010}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {540, 960}, {0, 0}, {1080, 1920}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {200, 100}, {10, 20}, {10, 20}, {210, 120}},
        {"top-right corner, y up", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {1070, 1910}, {1020, 1860}, {1070, 1910}},
        {"horizontal stretch with margins", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 100}, {-100, 60}, {540, 1060},
         {50, 1030}, {1030, 1090}},
    };
    for (const Case& c : cases) {
        auto* node = engine::GameObject::Create(c.name);
        auto& t = node->transform();
        t.anchorMin = c.anchorMin;
        t.anchorMax = c.anchorMax;
        t.pivot = c.pivot;
        t.anchoredPosition = c.anchoredPosition;
        t.sizeDelta = c.sizeDelta;
        ExpectNear(t.position(), c.position, std::string(c.name) + ": position");
        const auto corners = t.GetWorldCorners();
        // Corner 0 is the bottom-left and corner 2 the one diagonally opposite, so these two
        // settle an unturned rectangle.
        ExpectNear(corners[0], c.bottomLeft, std::string(c.name) + ": bottom-left");
        ExpectNear(corners[2], c.topRight, std::string(c.name) + ": top-right");
    }
}

TEST_F(EngineTest, ChildrenFollowTheirParentsScaleAndRotation) {
    auto* parent = engine::GameObject::Create("parent");
    parent->transform().sizeDelta = {200, 200};
    auto* child = engine::GameObject::Create("child", parent);
    child->transform().anchoredPosition = {50, 0};
    child->transform().sizeDelta = {20, 10};

    // The parent sits at the centre of the area, (540, 960), and the child 50 to its right.
    // Doubling the parent's scale doubles that offset to 100, and the quarter turn then points it
    // upwards.
    ExpectNear(child->transform().position(), {590, 960}, "plain");
    parent->transform().localScale = {2, 2};
    ExpectNear(child->transform().position(), {640, 960}, "scaled parent");
    parent->transform().localRotation = 90;  // counter-clockwise: +x turns to +y
    ExpectNear(child->transform().position(), {540, 1060}, "turned parent");
    EXPECT_TRUE(child->transform().ContainsWorldPoint({540 + 9, 1060 - 19}));  // the 20x10 child is 20x40 and upright now
    // Would lie inside the scaled child if it had not turned, as that would reach from 520 to 560;
    // upright it spans only 530 to 550.
    EXPECT_FALSE(child->transform().ContainsWorldPoint({540 + 19, 1060}));
    const engine::Rect bounds = child->transform().GetWorldRect();
    ExpectNear(bounds.min(), {530, 1040}, "upright bounds, bottom-left");
    ExpectNear(bounds.size(), {20, 40}, "upright bounds, size");
    ExpectNear(child->transform().lossyScale(), {2, 2}, "lossy scale");

    // An anchored child stretches with its parent's rectangle, not with its scale.
    auto* stretched = engine::GameObject::Create("stretched", parent);
    stretched->transform().StretchToParent();
    // The rectangle is in the child's own units around its pivot, so the parent's scale of 2 does
    // not show: still 200 wide, from -100 to 100.
    EXPECT_EQ(stretched->transform().rect(), engine::Rect(-100, -100, 200, 200));
}

TEST_F(EngineTest, ReparentingKeepsTheWorldPlacementWhenAsked) {
    auto* parent = engine::GameObject::Create("parent");
    parent->transform().anchoredPosition = {100, -200};
    parent->transform().localScale = {2, 0.5f};
    parent->transform().localRotation = 30;
    auto* node = engine::GameObject::Create("node");
    // With both anchors at the area's bottom-left corner, the anchored position of a root is its
    // world position, (300, 400).
    node->transform().anchorMin = node->transform().anchorMax = {0, 0};
    node->transform().anchoredPosition = {300, 400};

    // Keeping the world placement is the default. The node's own fields have to change to cancel
    // the parent's offset, uneven scale and 30 degree turn.
    node->SetParent(parent);
    ExpectNear(node->transform().position(), {300, 400}, "stays");
    ExpectNear(node->transform().lossyScale(), {1, 1}, "scale compensated");
    EXPECT_NEAR(node->transform().worldRotation(), 0.0f, 1e-4f);

    auto* other = engine::GameObject::Create("other");
    // Passing false leaves the fields alone, so the node moves along to wherever they place it
    // under the new parent.
    other->SetParent(parent, false);
    EXPECT_EQ(other->transform().anchoredPosition, engine::Vec2(0, 0)) << "fields kept as they are";

    // Takes a world point, which has to be converted back through the parent's turn and uneven
    // scale before it can be stored.
    node->transform().SetPosition({10, 20});
    ExpectNear(node->transform().position(), {10, 20}, "SetPosition under a turned parent");
}
