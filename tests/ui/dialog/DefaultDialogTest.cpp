// The modal dialog: its four styles, its buttons (sounds, the caller's actions, closing),
// the opening and closing, stacking, the closing dialog that takes no taps, the progress
// form and the share slot.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "support/ScopedLanguage.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/UiFixture.h"
#include "ui/dialog/DefaultDialog.h"
#include "ui/dialog/DialogManager.h"

namespace {

using uitest::Key;
using uitest::Language;
using testing::ElementsAre;

using uitest::Text;

class Dialog : public uitest::UiTest {
protected:
    // A shown dialog whose opening has finished.
    DefaultDialog* Open(DialogStyle style, const std::string& title = "Title") {
        DefaultDialog* dialog = DefaultDialog::Instantiate(style, title);
        dialog->Show();
        Step(Frames(0.5) + 1);
        return dialog;
    }
    static float FrameScale(const DefaultDialog* dialog) { return dialog->dialogFrame->transform().localScale.x; }
    static std::vector<engine::GameObject*> Listed() {
        std::vector<engine::GameObject*> out;
        for (const auto& entry : DialogManager::Instance()->dialogContainer)
            if (entry) out.push_back(entry.Get());
        return out;
    }
    // Steps through the closing (0.4 s) and the end-of-frame destroy.
    void StepPastClosing() { Step(Frames(0.4) + 2); }
};

TEST_F(Dialog, EachStyleShowsItsButtonsAndLabels) {
    struct Case {
        DialogStyle style;
        bool no, share, third;
        Key yesLabel;
    };
    const Case cases[] = {
        {DialogStyle::YesNo, true, false, false, Key::Yes},
        {DialogStyle::OK, false, false, false, Key::Yes},
        {DialogStyle::Share, false, true, false, Key::Close},
        {DialogStyle::Events, true, false, true, Key::Yes},
    };
    for (Language language : {Language::Japanase, Language::English}) {
        testsupport::ScopedLanguage scoped(language);
        for (const Case& c : cases) {
            const std::string label = "style " + std::to_string(int(c.style)) + " language " + std::to_string(int(language));
            DefaultDialog* dialog = DefaultDialog::Instantiate(c.style, "Question");
            EXPECT_FALSE(dialog->gameObject()->activeInHierarchy()) << label << ": invisible until shown";
            EXPECT_EQ(dialog->dialogStyle, c.style) << label;
            EXPECT_EQ(dialog->txtTitle->text(), "Question") << label;
            EXPECT_TRUE(dialog->YesNoButton->activeSelf()) << label;
            EXPECT_TRUE(dialog->btnYes->gameObject()->activeSelf()) << label;
            EXPECT_EQ(dialog->btnNo->gameObject()->activeSelf(), c.no) << label;
            EXPECT_EQ(dialog->shareItems->gameObject()->activeSelf(), c.share) << label;
            EXPECT_EQ(dialog->btnEvents->gameObject()->activeSelf(), c.third) << label;
            EXPECT_EQ(dialog->txtYes->text(), Text(c.yesLabel)) << label;
            EXPECT_EQ(dialog->txtNo->text(), Text(Key::No)) << label;
            EXPECT_FALSE(dialog->txtEvents->text().empty()) << label << ": the third button has a label of its own";
            engine::Destroy(dialog->gameObject());
        }
    }
}

TEST_F(Dialog, AButtonPlaysItsSoundRunsTheCallersActionsAndCloses) {
    struct Case {
        DialogStyle style;
        const char* button;
        const char* sound;
    };
    const Case cases[] = {
        {DialogStyle::YesNo, "Yes", SE::System_OK},
        {DialogStyle::YesNo, "No", SE::System_Cancel},
        {DialogStyle::OK, "Yes", SE::System_OK},
        {DialogStyle::Share, "Yes", SE::System_OK},
        {DialogStyle::Events, "Events", SE::System_OK},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.button) + " of style " + std::to_string(int(c.style));
        std::vector<std::string> ran;
        DefaultDialog* dialog = DefaultDialog::Instantiate(c.style, "Title");
        dialog->SetButtonYes("", [&] { ran.push_back("yes 1"); });
        dialog->SetButtonYes("", [&] { ran.push_back("yes 2"); });  // actions accumulate
        dialog->SetButtonNo("", [&] { ran.push_back("no"); });
        dialog->SetButtonEvent("", [&] { ran.push_back("events"); });
        dialog->Show();
        Step(Frames(0.5) + 1);
        const engine::WeakRef<engine::GameObject> object = dialog->gameObject();
        ClearSounds();

        engine::Button* button = std::string(c.button) == "Yes" ? dialog->btnYes
                                 : std::string(c.button) == "No" ? dialog->btnNo
                                                                 : dialog->btnEvents;
        Tap(button);  // handled in this frame: the closing starts
        if (std::string(c.button) == "Yes") EXPECT_THAT(ran, ElementsAre("yes 1", "yes 2")) << label;
        else EXPECT_THAT(ran, ElementsAre(std::string(c.button) == "No" ? "no" : "events")) << label;
        EXPECT_FALSE(dialog->isFinishShown) << label << ": closing";

        Step(Frames(0.4) - 2);
        EXPECT_THAT(Sounds(), ElementsAre(c.sound)) << label;
        EXPECT_TRUE(object) << label << ": still closing";
        Step(2);
        EXPECT_FALSE(object) << label << ": destroyed once the closing ends";
        EXPECT_TRUE(Listed().empty()) << label;
    }
}

TEST_F(Dialog, ButtonTextsRelabelOrKeepTheStylesLabel) {
    DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::YesNo, "Title");
    int yes = 0;
    dialog->SetButtonYes("", [&] { ++yes; });
    dialog->SetButtonNo("Later", nullptr);
    dialog->SetButtonEvent("Never", nullptr);
    EXPECT_EQ(dialog->txtYes->text(), Text(Key::Yes));
    EXPECT_EQ(dialog->txtNo->text(), "Later");
    EXPECT_EQ(dialog->txtEvents->text(), "Never");
    dialog->Show();
    Step(Frames(0.5) + 1);

    // No with only a label still closes the dialog, with its refusing sound.
    ClearSounds();
    const engine::WeakRef<engine::GameObject> object = dialog->gameObject();
    Tap(dialog->btnNo);
    StepPastClosing();
    EXPECT_THAT(Sounds(), ElementsAre(SE::System_Cancel));
    EXPECT_EQ(yes, 0);
    EXPECT_FALSE(object);
}

TEST_F(Dialog, DismissDuringTheOpeningShrinksFromWhereTheFrameStands) {
    DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::OK, "Title");
    const engine::WeakRef<engine::GameObject> object = dialog->gameObject();
    dialog->Show();
    EXPECT_FLOAT_EQ(FrameScale(dialog), 0.0f) << "the frame starts at nothing";
    Step(Frames(0.2));
    const float reached = FrameScale(dialog);
    ASSERT_GT(reached, 0.3f);
    ASSERT_LT(reached, 1.2f);

    dialog->Dismiss();
    Step();
    EXPECT_LE(FrameScale(dialog), reached);
    EXPECT_GT(FrameScale(dialog), reached * 0.95f) << "easeInQuint starts slowly from the reached scale";
    float previous = FrameScale(dialog);
    for (int i = 0; i < Frames(0.4) - 2; ++i) {
        Step();
        EXPECT_LE(FrameScale(dialog), previous);
        previous = FrameScale(dialog);
    }
    EXPECT_TRUE(object) << "not before 0.4 s";
    Step(3);
    EXPECT_FALSE(object);
}

TEST_F(Dialog, TheLastShownLiesOnTopAndTheOneBelowStaysUsable) {
    int firstYes = 0, secondYes = 0;
    DefaultDialog* first = DefaultDialog::Instantiate(DialogStyle::OK, "First");
    first->SetButtonYes("", [&] { ++firstYes; });
    first->Show();
    Step(Frames(0.2));  // a chain opens the next while the first still opens
    DefaultDialog* second = DefaultDialog::Instantiate(DialogStyle::OK, "Second");
    second->SetButtonYes("", [&] { ++secondYes; });
    second->Show();
    Step(Frames(0.5) + 1);

    const engine::GameObject* canvas = DefaultUI::DefaultCanvas()->gameObject();
    EXPECT_EQ(canvas->children().back(), second->gameObject());
    EXPECT_THAT(Listed(), ElementsAre(first->gameObject(), second->gameObject()));

    // Both Yes buttons lie at the same place: the tap goes to the top dialog.
    Tap(second->btnYes);
    EXPECT_EQ(secondYes, 1);
    EXPECT_EQ(firstYes, 0);
    StepPastClosing();
    EXPECT_THAT(Listed(), ElementsAre(first->gameObject()));

    Tap(first->btnYes);
    EXPECT_EQ(firstYes, 1);
    StepPastClosing();
    EXPECT_TRUE(Listed().empty());
}

TEST_F(Dialog, AClosingDialogTakesNoMoreTaps) {
    for (const char* pressed : {"Yes", "No", "Events"}) {
        std::map<std::string, int> ran;
        DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::Events, "Title");
        dialog->SetButtonYes("", [&] { ++ran["Yes"]; });
        dialog->SetButtonNo("", [&] { ++ran["No"]; });
        dialog->SetButtonEvent("", [&] { ++ran["Events"]; });
        dialog->Show();
        Step(Frames(0.5) + 1);
        // Where the buttons are before the frame shrinks.
        const std::map<std::string, engine::Button*> buttons{{"Yes", dialog->btnYes}, {"No", dialog->btnNo}, {"Events", dialog->btnEvents}};
        std::map<std::string, engine::Vec2> places;
        for (const auto& [name, button] : buttons) {
            const auto corners = button->transform().GetWorldCorners();
            places[name] = (corners[0] + corners[2]) * 0.5f;
        }
        Click(places[pressed]);
        Click(places[pressed]);  // a quick second tap on the same button
        for (const auto& [name, button] : buttons) {
            button->Press();
            Click(places[name]);
        }
        EXPECT_EQ(ran[pressed], 1) << pressed;
        EXPECT_EQ(ran.size(), 1u) << pressed << " alone ran";
        StepPastClosing();
    }
}

TEST_F(Dialog, ShowDuringTheClosingOpensItAgainUsable) {
    int yes = 0;
    DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::OK, "Title");
    dialog->SetButtonYes("", [&] { ++yes; });
    const engine::WeakRef<engine::GameObject> object = dialog->gameObject();
    dialog->Show();
    Step(Frames(0.5) + 1);
    dialog->Dismiss();
    Step(Frames(0.2));
    dialog->Show();
    EXPECT_TRUE(dialog->isFinishShown);
    EXPECT_FLOAT_EQ(FrameScale(dialog), 0.0f) << "a new opening from nothing";
    Step(Frames(0.5) + 2);
    ASSERT_TRUE(object) << "not destroyed";
    EXPECT_NEAR(FrameScale(dialog), 1.0f, 1e-4);
    EXPECT_THAT(Listed(), ElementsAre(dialog->gameObject())) << "listed once";

    Tap(dialog->btnYes);
    EXPECT_EQ(yes, 1) << "its buttons work again";
    StepPastClosing();
    EXPECT_FALSE(object);
}

TEST_F(Dialog, AProgressDialogClosesOnlyThroughTheCaller) {
    DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::OK, Text(Key::PleaseWait));
    dialog->YesNoButton->SetActive(false);
    dialog->Show();
    Step(Frames(0.5) + 1);
    const engine::WeakRef<engine::GameObject> object = dialog->gameObject();
    const engine::Vec2 places[] = {{540, 960}, {540, 700}, {100, 100}, {900, 1500}};
    for (engine::Vec2 at : places) Click(at);
    Step(60);
    ASSERT_TRUE(object) << "no tap closes it";
    EXPECT_TRUE(dialog->isFinishShown);

    dialog->Dismiss();
    StepPastClosing();
    EXPECT_FALSE(object);
}

TEST_F(Dialog, AShareThroughTheBlockReachesTheCallerOnceAndCloses) {
    DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::Share, "Share");
    std::vector<std::pair<bool, Utilities::ShareType>> shares;
    dialog->ShareCompletion([&](bool ok, Utilities::ShareType type) { shares.emplace_back(ok, type); });
    ASSERT_TRUE(dialog->ShareCompletion()) << "reading it gives the block's completion";
    dialog->Show();
    Step(Frames(0.5) + 1);
    const engine::WeakRef<engine::GameObject> object = dialog->gameObject();

    dialog->shareItems->ShareCompletion(true, Utilities::ShareType::LINE);
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_TRUE(shares[0].first);
    EXPECT_EQ(shares[0].second, Utilities::ShareType::LINE);
    EXPECT_FALSE(dialog->isFinishShown) << "closing";
    StepPastClosing();
    EXPECT_FALSE(object);

    // Without a caller's callback the share still closes the dialog.
    DefaultDialog* quiet = DefaultDialog::Instantiate(DialogStyle::Share, "Share");
    quiet->ShareCompletion(ShareDelegate{});
    quiet->Show();
    const engine::WeakRef<engine::GameObject> quietObject = quiet->gameObject();
    Step();
    quiet->ShareCompletion()(true, Utilities::ShareType::Twitter);
    StepPastClosing();
    EXPECT_FALSE(quietObject);
}

TEST_F(Dialog, AnOpenDialogOutlivesASceneLoadAndAnUnshownOneDoesNot) {
    engine::SceneManager::Register("dialog-next", [] {});
    DefaultDialog* open = Open(DialogStyle::OK, "Open");
    const engine::WeakRef<engine::GameObject> shown = open->gameObject();
    const engine::WeakRef<engine::GameObject> unshown = DefaultDialog::Instantiate(DialogStyle::OK, "Never shown")->gameObject();
    engine::SceneManager::LoadScene("dialog-next");
    Step(2);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(unshown);
    EXPECT_THAT(Listed(), ElementsAre(shown.Get()));
}

TEST_F(Dialog, WithoutTheInterfaceRootNoDialogIsMade) {
    engine::Destroy(DefaultUI::Instance()->gameObject());
    Step();
    engine::LogCapture log;
    EXPECT_EQ(DefaultDialog::Instantiate(DialogStyle::OK, "Lost"), nullptr);
    EXPECT_TRUE(log.Contains("No dialog template"));
}

}  // namespace
