// The back key: menus close after the tutorial, otherwise the quit question, one at a time.
#include <gtest/gtest.h>

#include <optional>

#include "core/TutorialManager.h"
#include "core/manager/ManagerFixture.h"
#include "support/ScopedLanguage.h"

namespace {

using managertest::ManagerTest;

class BackKey : public ManagerTest {
protected:
    void SetUp() override {
        quitDialog = engine::Hooks::Install<core::hooks::ShowQuitDialog>([this](SystemManager::QuitDialog dialog) {
            ++dialogsShown;
            shown = std::move(dialog);
        });
        menus.Add(engine::Hooks::Install<core::hooks::IsOpenMenus>([this] { return menuOpen; }));
        menus.Add(engine::Hooks::Install<core::hooks::CloseMenus>([this] {
            ++menuCloses;
            menuOpen = false;
        }));
        CreateManager();
        Step();  // the start step (a new player)
    }
    void TearDown() override {
        if (SystemManager::IsQuitMessageShown() && shown) shown->no();  // leave it closed for the next test
        ManagerTest::TearDown();
    }

    bool menuOpen = false;
    int menuCloses = 0;
    int dialogsShown = 0;
    std::optional<SystemManager::QuitDialog> shown;
    engine::HookToken quitDialog;
    engine::HookTokens menus;
};

TEST_F(BackKey, ClosesMenusOnlyAfterTheTutorial) {
    struct Case {
        TutorialManager::Scene scene;
        bool menuOpen;
        bool closesMenus;
        bool asksToQuit;
        bool panelTakesIt = false;  // a panel on top that closes on the back key itself
    };
    const Case cases[] = {
        {TutorialManager::Scene::Completed, true, true, false},
        {TutorialManager::Scene::Completed, false, false, true},
        {TutorialManager::Scene::Menu, true, false, true},  // during the tutorial the menu stays
        {TutorialManager::Scene::FirstIntro, false, false, true},
        {TutorialManager::Scene::Completed, true, false, false, true},
        {TutorialManager::Scene::FirstIntro, false, false, false, true},
    };
    for (const Case& c : cases) {
        TutorialManager::SetScene(c.scene);
        const engine::HookToken panel =
            engine::Hooks::Install<core::hooks::IsBackKeyTaken>([taken = c.panelTakesIt] { return taken; });
        menuOpen = c.menuOpen;
        menuCloses = dialogsShown = 0;
        PressBack();
        const std::string label =
            std::string(TutorialManager::SceneName(c.scene)) + (c.menuOpen ? " menu" : "") + (c.panelTakesIt ? " panel" : "");
        EXPECT_EQ(menuCloses, c.closesMenus ? 1 : 0) << label;
        EXPECT_EQ(dialogsShown, c.asksToQuit ? 1 : 0) << label;
        EXPECT_EQ(menuOpen, c.menuOpen && !c.closesMenus) << label;
        if (shown) shown->no();
        shown.reset();
    }
}

TEST_F(BackKey, TheQuitQuestionOpensOnceAndAgainAfterNo) {
    testsupport::ScopedLanguage english(SystemManager::SupportLanguages::English);
    PressBack();
    ASSERT_EQ(dialogsShown, 1);
    EXPECT_EQ(shown->title, "Quit \"Salvora\xEF\xBC\x92\"?");
    EXPECT_TRUE(SystemManager::IsQuitMessageShown());

    PressBack();
    SystemManager::ShowQuitMessage();
    EXPECT_EQ(dialogsShown, 1) << "at most one quit question";

    shown->no();
    EXPECT_FALSE(SystemManager::IsQuitMessageShown());
    Step();
    EXPECT_FALSE(engine::Application::isQuitting());
    PressBack();
    EXPECT_EQ(dialogsShown, 2);
}

TEST_F(BackKey, YesQuitsTheApplication) {
    PressBack();
    ASSERT_TRUE(shown);
    shown->yes();
    EXPECT_FALSE(SystemManager::IsQuitMessageShown());
    EXPECT_TRUE(engine::Application::isQuitting());
    Step();
    EXPECT_TRUE(runtime->hasQuit());
}

TEST_F(BackKey, WithoutADialogLayerNothingIsStuckOpen) {
    quitDialog.Uninstall();
    engine::LogCapture log;
    PressBack();
    EXPECT_FALSE(SystemManager::IsQuitMessageShown());
    EXPECT_TRUE(log.Contains("no dialog layer"));
}

}  // namespace
