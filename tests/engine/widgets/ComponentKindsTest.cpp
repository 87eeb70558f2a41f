// Per-type answers to "is this component a ...": the same pointer a dynamic cast gives,
// bases at any offset included, and nothing for types that are not one.
#include <gtest/gtest.h>

#include "engine/render/Graphic.h"
#include "engine/render/Image.h"
#include "engine/widgets/ComponentKinds.h"
#include "engine/widgets/ScrollRect.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct Padding {
    virtual ~Padding() = default;
    double unused[3] = {};
};

// The interface lies behind other bases, so its pointer differs from the component's.
class FarScope : public Padding, public Component, public IRaycastScope, public IDrawScope {
public:
    void BeginDrawScope(DrawContext&) override {}
    void EndDrawScope(DrawContext&) override {}
    bool AllowsRaycast(Vec2) const override { return true; }
};

using ComponentKinds = testsupport::EngineTest;

TEST_F(ComponentKinds, MatchDynamicCastsForBasesAtAnyOffset) {
    auto* node = GameObject::Create("node");
    std::vector<Component*> components = {node->AddComponent<FarScope>(), node->AddComponent<Image>(),
                                          GameObject::Create("other")->AddComponent<FarScope>(),
                                          node->AddComponent<RectMask2D>(), node->AddComponent<CanvasGroup>()};
    for (int pass = 0; pass < 2; ++pass) {   // the first asks, the second answers from what it learnt
        for (Component* c : components) {
            EXPECT_EQ(kinds::As<IDrawScope>(c), dynamic_cast<IDrawScope*>(c));
            EXPECT_EQ(kinds::As<Graphic>(c), dynamic_cast<Graphic*>(c));
            EXPECT_EQ(kinds::As<IRaycastScope>(c), dynamic_cast<IRaycastScope*>(c));
        }
    }
    EXPECT_NE(static_cast<void*>(kinds::As<IDrawScope>(components[0])), static_cast<void*>(components[0]));
    EXPECT_EQ(kinds::Find<Image>(*node), node->GetComponent<Image>());
    EXPECT_EQ(kinds::Find<ScrollRect>(*node), nullptr);
}

}  // namespace
