// The application manager's quit question and network-error dialog, shown as real dialogs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/Application.h"
#include "support/ScopedLanguage.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/UiFixture.h"
#include "ui/dialog/DefaultDialog.h"
#include "ui/dialog/DialogManager.h"

namespace {

using uitest::Key;
using uitest::Language;

using uitest::Text;

class SystemDialogs : public uitest::UiTest {
protected:
    ~SystemDialogs() override {
        // The quit question's state outlives the runtime: leave it closed.
        if (DefaultDialog* dialog = Top(); dialog && SystemManager::IsQuitMessageShown()) dialog->btnNo->Press();
    }
    // The dialog shown last, or nullptr.
    static DefaultDialog* Top() {
        DialogManager* manager = DialogManager::Instance();
        if (!manager) return nullptr;
        for (auto it = manager->dialogContainer.rbegin(); it != manager->dialogContainer.rend(); ++it)
            if (*it) return (*it)->GetComponent<DefaultDialog>();
        return nullptr;
    }
    static std::size_t OpenCount() {
        std::size_t n = 0;
        for (const auto& entry : DialogManager::Instance()->dialogContainer) n += bool(entry);
        return n;
    }
    void Settle() { Step(Frames(0.5) + 1); }
};

TEST_F(SystemDialogs, TheBackKeyAsksToQuitAndNoClosesTheQuestion) {
    testsupport::ScopedLanguage english(Language::English);
    PressBack();
    Settle();
    DefaultDialog* question = Top();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->dialogStyle, DialogStyle::YesNo);
    EXPECT_EQ(question->txtTitle->text(), Text(Key::AppQuitMessage));
    EXPECT_EQ(question->txtYes->text(), Text(Key::Yes));
    EXPECT_EQ(question->txtNo->text(), Text(Key::No));

    PressBack();
    Settle();
    EXPECT_EQ(OpenCount(), 1u) << "one quit question at a time";

    Tap(question->btnNo);
    Step(Frames(0.4) + 1);
    EXPECT_FALSE(SystemManager::IsQuitMessageShown());
    EXPECT_EQ(OpenCount(), 0u);
    EXPECT_FALSE(engine::Application::isQuitting());

    PressBack();
    Settle();
    ASSERT_NE(Top(), nullptr) << "asked again after No";
    Tap(Top()->btnYes);
    EXPECT_TRUE(engine::Application::isQuitting());
    EXPECT_FALSE(SystemManager::IsQuitMessageShown());
}

TEST_F(SystemDialogs, TheNetworkErrorDialogOffersRetryAndCancel) {
    struct Case {
        const char* name;
        std::string title;
        bool withCancel;
        bool oneButtonForm;
        DialogStyle style;
        Key yesLabel;
        std::string shownTitle;
    };
    const Case cases[] = {
        {"retry only", "", false, false, DialogStyle::OK, Key::Retry, Text(Key::NetworkErrorMessage)},
        {"retry and cancel", "", true, false, DialogStyle::YesNo, Key::Retry, Text(Key::NetworkErrorMessage)},
        {"own title", "The list could not be read.", false, false, DialogStyle::OK, Key::Retry, "The list could not be read."},
        {"one button", "", false, true, DialogStyle::OK, Key::Yes, Text(Key::NetworkErrorMessage)},
    };
    for (const Case& c : cases) {
        int retried = 0, cancelled = 0;
        if (c.oneButtonForm) SystemManager::ShowNetWorkErrorDialog(c.title, [&] { ++retried; });
        else if (c.withCancel) SystemManager::ShowNetWorkErrorDialog(c.title, [&] { ++retried; }, [&] { ++cancelled; });
        else SystemManager::ShowNetWorkErrorDialog(c.title, [&] { ++retried; }, nullptr);
        Settle();
        DefaultDialog* dialog = Top();
        ASSERT_NE(dialog, nullptr) << c.name;
        EXPECT_EQ(dialog->dialogStyle, c.style) << c.name;
        EXPECT_EQ(dialog->txtTitle->text(), c.shownTitle) << c.name;
        EXPECT_EQ(dialog->txtYes->text(), Text(c.yesLabel)) << c.name;
        if (c.withCancel) {
            EXPECT_EQ(dialog->txtNo->text(), Text(Key::Cancel)) << c.name;
            Tap(dialog->btnNo);
            EXPECT_EQ(cancelled, 1) << c.name;
            EXPECT_EQ(retried, 0) << c.name;
        } else {
            Tap(dialog->btnYes);
            EXPECT_EQ(retried, 1) << c.name;
        }
        Step(Frames(0.4) + 1);
        EXPECT_EQ(OpenCount(), 0u) << c.name << ": any button closes it";
    }
}

TEST_F(SystemDialogs, WithoutTheInterfaceRootTheManagerOnlyLogs) {
    engine::Destroy(DefaultUI::Instance()->gameObject());
    Step();
    EXPECT_FALSE(engine::Hooks::Installed<core::hooks::ShowQuitDialog>());
    EXPECT_FALSE(engine::Hooks::Installed<core::hooks::ShowNetworkErrorDialog>());
    PressBack();
    EXPECT_FALSE(SystemManager::IsQuitMessageShown()) << "nothing stuck open";
}

}  // namespace
