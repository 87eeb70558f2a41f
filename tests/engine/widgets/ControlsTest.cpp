// Buttons, toggles and the input field as a player operates them.
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/EventTrigger.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "support/EngineFixture.h"
#include "WidgetTestSupport.h"

using namespace engine;
using widgettest::Box;

namespace {

class ControlsTest : public testsupport::EngineTest {
protected:
    ControlsTest() : canvas(Canvas::Create("Canvas")) {}
    Canvas* canvas;
};

TEST_F(ControlsTest, ButtonRunsEveryListenerOncePerTapWhileInteractable) {
    GameObject* node = Box("Yes", canvas->gameObject(), {540, 960});
    auto* button = node->AddComponent<Button>();
    std::vector<int> calls;
    button->onClick.AddListener([&] { calls.push_back(1); });
    button->onClick.AddListener([&] {
        calls.push_back(2);
        // Added while running: waits for the next tap.
        button->onClick.AddListener([&] { calls.push_back(3); });
    });
    Step();
    Click({540, 960});
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    button->interactable = false;
    Click({540, 960});
    EXPECT_EQ(calls.size(), 2u);
    button->interactable = true;
    Click({540, 960});
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2, 3}));
    // A press that slides off and is released elsewhere is no tap.
    runtime.Press({540, 960});
    runtime->InjectPointerMove({900, 300});
    runtime.Release({900, 300});
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(ControlsTest, DisabledLookGreysEveryActiveGraphicAndStopsClicks) {
    GameObject* node = Box("Buy", canvas->gameObject(), {540, 960});
    auto* button = node->AddComponent<Button>();
    GameObject* label = GameObject::Create("Label", node);
    auto* text = label->AddComponent<Text>();
    GameObject* hidden = Box("Badge", node, {0, 0});
    hidden->SetActive(false);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    button->SetInteractableLook(false);
    EXPECT_EQ(node->GetComponent<Image>()->color, Button::kDisabledGrey);
    EXPECT_EQ(text->color, Button::kDisabledGrey);
    EXPECT_EQ(hidden->GetComponent<Image>()->color, Color::white()) << "inactive graphics keep their colour";
    Step();
    Click({540, 960});
    EXPECT_EQ(clicks, 0);

    button->SetInteractableLook(true);
    EXPECT_EQ(text->color, Color::white());
    Click({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, NonInteractableCanvasGroupStopsButtons) {
    GameObject* node = Box("Yes", canvas->gameObject(), {540, 960});
    auto* button = node->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    Step();
    Click({540, 960});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, TabTogglesAreExclusiveAndReportEachChange) {
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        GameObject* node = Box(("Tab" + std::to_string(i)).c_str(), canvas->gameObject(), {200.0f + 300 * i, 1700});
        GameObject* mark = Box("Mark", node, {100, 100}, {50, 50});
        auto* toggle = node->AddComponent<Toggle>();
        toggle->graphic = mark->GetComponent<Image>();
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->SetGroup(group);
        toggle->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        tabs.push_back(toggle);
    }
    Step();
    Click({500, 1700});
    EXPECT_TRUE(tabs[1]->isOn());
    EXPECT_FALSE(tabs[0]->isOn());
    // The others go off first, so the new tab's listener sees a settled group.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_FALSE(tabs[0]->graphic->enabled());
    EXPECT_TRUE(tabs[1]->graphic->enabled());
    // Tapping the tab that is on leaves it on.
    Click({500, 1700});
    EXPECT_TRUE(tabs[1]->isOn());
    EXPECT_EQ(changes.size(), 2u);
    tabs[2]->SetIsOn(true);
    EXPECT_EQ(group->FirstActiveToggle(), tabs[2]);
}

TEST_F(ControlsTest, CheckBoxOutsideAGroupFlipsBothWays) {
    GameObject* node = Box("Check", canvas->gameObject(), {540, 960});
    auto* toggle = node->AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    Step();
    Click({540, 960});
    Click({540, 960});
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ControlsTest, EventTriggerReportsAFingerSlidingOffUntilDestroyed) {
    GameObject* product = Box("Product", canvas->gameObject(), {540, 960});
    auto* trigger = product->AddComponent<EventTrigger>();
    int exits = 0;
    trigger->onPointerExit.AddListener([&](PointerEventData&) {
        ++exits;
        Destroy(trigger);   // an order is collected once
    });
    Step();
    Drag({540, 960}, {540, 1400});
    EXPECT_EQ(exits, 1);
    Drag({540, 960}, {540, 1400});
    EXPECT_EQ(exits, 1);
}

class InputFieldTest : public ControlsTest {
protected:
    InputFieldTest() {
        GameObject* node = Box("Name", canvas->gameObject(), {540, 960}, {600, 100});
        field = node->AddComponent<InputField>();
        field->characterLimit = 8;
        label = GameObject::Create("Text", node)->AddComponent<Text>();
        label->supportRichText = true;
        field->textComponent = label;
        GameObject* hint = GameObject::Create("Placeholder", node);
        placeholder = hint->AddComponent<Text>();
        field->placeholder = placeholder;
        Box("Elsewhere", canvas->gameObject(), {540, 300});
        Step();
    }
    void Type(const std::string& text) {
        runtime->InjectText(text);
        Step();
    }
    void Key(KeyCode key) {
        runtime->InjectKeyDown(key);
        runtime->InjectKeyUp(key);
        Step();
    }
    InputField* field;
    Text* label;
    Text* placeholder;
};

TEST_F(InputFieldTest, LimitCountsCodePoints) {
    Click({540, 960});
    ASSERT_TRUE(field->isFocused());
    Type("ゆうこ😀ab");
    Type("cdefg");
    EXPECT_EQ(field->text(), "ゆうこ😀abcd");
    EXPECT_EQ(utf8::CodePointCount(field->text()), 8u);
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "ゆうこ😀abc");
    Key(KeyCode::Backspace);
    Key(KeyCode::Backspace);
    Key(KeyCode::Backspace);
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "ゆうこ") << "the emoji goes as one character";
    field->SetText("とても長い名前になりました");
    EXPECT_EQ(field->text(), "とても長い名前に");
}

TEST_F(InputFieldTest, ShowsTextAsTypedAndEndsEditOnTapElsewhere) {
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });
    EXPECT_TRUE(placeholder->enabled());
    Click({540, 960});
    Type("<b>Al\n");
    EXPECT_EQ(field->text(), "<b>Al") << "one line: control characters are dropped";
    EXPECT_FALSE(label->supportRichText) << "a name is shown as typed";
    EXPECT_FALSE(placeholder->enabled());
    Click({540, 300});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"<b>Al"}));
    Step();
    EXPECT_EQ(label->text(), "<b>Al") << "no caret once the edit ended";
    Click({540, 960});
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(InputFieldTest, NonInteractableFieldTakesNoFocus) {
    field->interactable = false;
    Click({540, 960});
    EXPECT_FALSE(field->isFocused());
    Type("abc");
    EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, ShowsTheInputMethodsWordUnderlinedUntilItIsCommitted) {
    Click({540, 960});
    Type("Ab");
    runtime->InjectComposition("かいと");
    Step();
    EXPECT_EQ(field->text(), "Ab") << "a word being composed is not typed yet";
    EXPECT_EQ(label->text(), "Abかいと");
    ASSERT_TRUE(field->compositionUnderline());
    EXPECT_TRUE(field->compositionUnderline()->gameObject()->activeSelf());
    EXPECT_GT(field->compositionUnderline()->transform().sizeDelta.x, 0);
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "Ab") << "keys while composing belong to the input method";
    Key(KeyCode::Return);
    EXPECT_TRUE(field->isFocused());

    // Committed: the word joins the text within the limit, the underline goes.
    runtime->InjectText("海斗さまです");
    Step();
    EXPECT_EQ(field->text(), "Ab海斗さまです");
    EXPECT_EQ(label->text(), "Ab海斗さまです");
    EXPECT_FALSE(field->compositionUnderline()->gameObject()->activeSelf());
    runtime->InjectComposition("なが");
    Step();
    runtime->InjectComposition("");
    Step();
    EXPECT_EQ(label->text(), "Ab海斗さまです") << "a dropped composition leaves nothing";
    Type("abc");
    EXPECT_EQ(field->text(), "Ab海斗さまです") << "full at eight characters";
    Click({540, 300});
    runtime->InjectComposition("x");
    Step();
    EXPECT_EQ(label->text(), "Ab海斗さまです") << "no composition once the edit ended";
}

TEST_F(InputFieldTest, TheBlinkingCaretNeverMovesTheText) {
    label->transform().sizeDelta = {600, 100};
    label->alignment = TextAnchor::MiddleCenter;
    Click({540, 960});
    Type("Kai");
    const Vec2 rest = label->transform().anchoredPosition;
    bool seenOn = false, seenOff = false;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        EXPECT_EQ(label->text(), "Kai");
        EXPECT_EQ(label->transform().anchoredPosition, rest);
        (field->caret()->gameObject()->activeSelf() ? seenOn : seenOff) = true;
    }
    EXPECT_TRUE(seenOn && seenOff) << "the caret blinks";
    // The caret stands just after the centred text.
    const float textRight = (600 + label->PreferredLayoutSize().x) / 2;
    EXPECT_NEAR(field->caret()->transform().anchoredPosition.x, textRight, 4);
}

TEST_F(InputFieldTest, ALongTextScrollsSoItsEndStaysInTheBox) {
    field->characterLimit = 0;
    label->transform().sizeDelta = {300, 100};
    label->alignment = TextAnchor::MiddleCenter;
    Click({540, 960});
    Type("ab");
    EXPECT_EQ(label->transform().anchoredPosition.x, 0);
    Type("cdefghijklmnopqrstuvwxyz");
    const float width = label->PreferredLayoutSize().x;
    ASSERT_GT(width, 300);
    // Centred and too wide, the text is moved left until its end meets the right edge.
    EXPECT_NEAR(label->transform().anchoredPosition.x, -(width - 300) / 2, 1);
    for (int i = 0; i < 24; ++i) Key(KeyCode::Backspace);
    EXPECT_EQ(label->transform().anchoredPosition.x, 0) << "back in place once it fits";
}

}  // namespace
