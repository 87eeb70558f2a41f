// Copies of subtrees: the spotlight lifts copies of buttons that must keep working.
#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Clone.h"
#include "engine/widgets/Layers.h"
#include "engine/widgets/Outline.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "support/EngineFixture.h"
#include "WidgetTestSupport.h"

using namespace engine;
using widgettest::Box;

namespace {

// A behaviour that knows nothing about copying: it is left out of copies.
class FooterLogic : public Component {
public:
    int opened = 0;
    void OnClickItems() { ++opened; }
};

class CloneTest : public testsupport::EngineTest {
protected:
    CloneTest() : canvas(Canvas::Create("Canvas")), spotlight(Canvas::Create("Spotlight", nullptr, 50)) {}
    Canvas* canvas;
    Canvas* spotlight;
};

TEST_F(CloneTest, CopiedButtonCallsTheOriginalsHandlers) {
    GameObject* footer = Box("Footer", canvas->gameObject(), {540, 150}, {1080, 300});
    auto* logic = footer->AddComponent<FooterLogic>();
    GameObject* itemsButton = Box("Items", footer, {700, 150}, {200, 200});
    auto* button = itemsButton->AddComponent<Button>();
    button->onClick.AddListener(BindWeak(logic, [logic] { logic->OnClickItems(); }));
    auto* label = GameObject::Create("Label", itemsButton)->AddComponent<Text>();
    label->SetText("Items");
    label->fontSize = 40;

    GameObject* copy = Instantiate(*itemsButton, spotlight->gameObject());
    copy->transform().anchoredPosition = {540, 960};
    EXPECT_EQ(copy->name(), "Items");
    auto* copiedButton = copy->GetComponent<Button>();
    ASSERT_NE(copiedButton, nullptr);
    ASSERT_NE(copy->FindChild("Label"), nullptr);
    EXPECT_EQ(copy->FindChild("Label")->GetComponent<Text>()->text(), "Items");
    EXPECT_EQ(copy->FindChild("Label")->GetComponent<Text>()->fontSize, 40);
    Step();
    Click({540, 960});
    EXPECT_EQ(logic->opened, 1) << "the copy's tap reaches the original footer";
    Click({700, 150});
    EXPECT_EQ(logic->opened, 2) << "the original still works";

    GameObject* footerCopy = Instantiate(*footer, spotlight->gameObject());
    EXPECT_EQ(footerCopy->GetComponent<FooterLogic>(), nullptr) << "behaviours without a copy rule stay behind";
    EXPECT_NE(footerCopy->FindChild("Items")->GetComponent<Button>(), nullptr);
}

TEST_F(CloneTest, CopyKeepsPlacementFlagsAndLayers) {
    GameObject* original = Box("Row", canvas->gameObject(), {300, 400}, {250, 120}, Color::red());
    original->transform().localScale = {2, 2};
    original->transform().localRotation = 15;
    original->SetLayer(Layers::kUI);
    GameObject* badge = Box("Badge", original, {10, 10}, {30, 30});
    badge->SetActive(false);
    badge->GetComponent<Image>()->SetEnabled(false);

    GameObject* copy = Instantiate(*original, canvas->gameObject());
    EXPECT_EQ(copy->transform().anchoredPosition, original->transform().anchoredPosition);
    EXPECT_EQ(copy->transform().sizeDelta, original->transform().sizeDelta);
    EXPECT_EQ(copy->transform().localScale, original->transform().localScale);
    EXPECT_FLOAT_EQ(copy->transform().localRotation, 15);
    EXPECT_EQ(copy->layer(), Layers::kUI);
    EXPECT_EQ(copy->GetComponent<Image>()->color, Color::red());
    GameObject* copiedBadge = copy->FindChild("Badge");
    ASSERT_NE(copiedBadge, nullptr);
    EXPECT_FALSE(copiedBadge->activeSelf());
    EXPECT_FALSE(copiedBadge->GetComponent<Image>()->enabled());

    Layers::SetLayerRecursively(copy, Layers::kSpotlight);
    EXPECT_EQ(copiedBadge->layer(), Layers::kSpotlight);
    EXPECT_EQ(original->layer(), Layers::kUI) << "the original is untouched";
    EXPECT_EQ(badge->layer(), Layers::kDefault);
}

TEST_F(CloneTest, CopiedTabDoesNotSwitchOffTheOriginalGroup) {
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    GameObject* tab = Box("Tab", canvas->gameObject(), {200, 1700});
    GameObject* mark = Box("Mark", tab, {100, 100}, {40, 40});
    auto* toggle = tab->AddComponent<Toggle>();
    toggle->graphic = mark->GetComponent<Image>();
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetGroup(group);
    GameObject* copy = Instantiate(*tab, spotlight->gameObject());
    auto* copied = copy->GetComponent<Toggle>();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(copied->isOn());
    EXPECT_EQ(group->Toggles().size(), 1u);
    EXPECT_EQ(copied->graphic.Get(), copy->FindChild("Mark")->GetComponent<Image>()) << "references inside point at the copy";
    copied->SetIsOn(false);
    EXPECT_FALSE(copy->FindChild("Mark")->GetComponent<Image>()->enabled());
    EXPECT_TRUE(mark->GetComponent<Image>()->enabled()) << "the original's mark is untouched";
}

// A subclass that lists nothing of its own is left out, rather than copied as its base
// without what it adds.
class RingOutline : public Outline {
public:
    int copies = 8;
};

TEST_F(CloneTest, ASubclassWithoutAListOfItsOwnIsLeftOut) {
    GameObject* label = Box("Label", canvas->gameObject(), {540, 960});
    label->AddComponent<RingOutline>();
    label->AddComponent<Outline>()->effectDistance = {3, -3};
    GameObject* copy = Instantiate(*label, spotlight->gameObject());
    const auto outlines = copy->GetComponents<Outline>();
    ASSERT_EQ(outlines.size(), 1u);
    const Outline& copied = *outlines.front();
    EXPECT_TRUE(typeid(copied) == typeid(Outline));
    EXPECT_EQ(copied.effectDistance, Vec2(3, -3));
}

}  // namespace
