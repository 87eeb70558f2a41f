// The pointer walk places each node once on its way down instead of summing every tested
// graphic's ancestors again: over random trees (turned, scaled, flipped, stretched, nested)
// the same graphic must answer every point as when each is placed by its own transform.
#include <gtest/gtest.h>

#include <random>

#include "engine/input/EventSystem.h"
#include "engine/render/Image.h"
#include "engine/widgets/Canvas.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The hit test as it reads: reverse draw order, a scope that refuses stops the subtree,
// each graphic placed by its transform's own world matrix and rectangle.
Graphic* Reference(GameObject& node, Vec2 point) {
    if (!node.activeSelf()) return nullptr;
    for (Component* c : node.components())
        if (auto* scope = dynamic_cast<IRaycastScope*>(c); scope && c->isActiveAndEnabled() && !scope->AllowsRaycast(point))
            return nullptr;
    const auto& children = node.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Graphic* hit = Reference(**it, point)) return hit;
    const auto& components = node.components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        auto* graphic = dynamic_cast<Graphic*>(*it);
        if (graphic && graphic->raycastTarget && graphic->isActiveAndEnabled() &&
            node.transform().ContainsWorldPoint(point))
            return graphic;
    }
    return nullptr;
}

void Grow(GameObject* parent, int depth, std::mt19937& random) {
    const auto unit = [&] { return float(random() % 1001) / 1000.0f; };
    const auto spread = [&](float range) { return (unit() * 2 - 1) * range; };
    for (int i = 0, n = 1 + int(random() % 4); i < n; ++i) {
        GameObject* node = GameObject::Create("Node", parent);
        RectTransform& t = node->transform();
        const float x0 = unit(), y0 = unit();
        t.anchorMin = {x0 * 0.8f, y0 * 0.8f};
        t.anchorMax = random() % 3 ? t.anchorMin : Vec2{x0 * 0.8f + unit() * 0.2f, y0 * 0.8f + unit() * 0.2f};
        t.pivot = {unit(), unit()};
        t.sizeDelta = {40 + unit() * 500, 40 + unit() * 500};
        t.anchoredPosition = {spread(300), spread(300)};
        if (random() % 3 == 0) t.localRotation = spread(180);
        if (random() % 4 == 0) t.localScale = {spread(2), spread(2)};
        if (random() % 6 == 0) t.localRotationY = spread(80);
        if (random() % 2) node->AddComponent<Image>()->raycastTarget = random() % 4 != 0;
        if (random() % 12 == 0) node->AddComponent<CanvasGroup>()->blocksRaycasts = false;
        if (random() % 15 == 0) node->SetActive(false);
        if (depth > 0) Grow(node, depth - 1, random);
    }
}

using RaycastPlacement = testsupport::EngineTest;

TEST_F(RaycastPlacement, EveryPointFindsTheGraphicItsOwnPlacementGives) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        Canvas* canvas = Canvas::Create("Canvas");
        canvas->transform().localScale = {0.9f, 1.1f};  // the walk starts from a placed root
        Grow(canvas->gameObject(), 4, random);
        Step();
        int hits = 0;
        for (float y = 5; y < 1920; y += 37)
            for (float x = 5; x < 1080; x += 23) {
                Graphic* expected = Reference(*canvas->gameObject(), {x, y});
                ASSERT_EQ(EventSystem::Raycast({x, y}), expected) << x << ", " << y;
                hits += expected != nullptr;
            }
        EXPECT_GT(hits, 100) << "the tree covers enough of the screen to mean something";
        Destroy(canvas->gameObject());
        Step();
    }
}

}  // namespace
