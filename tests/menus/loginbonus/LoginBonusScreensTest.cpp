// The login-bonus panel on day 3 of a new player, stamps landed, in Japanese and English,
// compared with the goldens.
#include <gtest/gtest.h>

#include "core/TutorialManager.h"
#include "engine/render/Image.h"
#include "engine/widgets/Canvas.h"
#include "menus/loginbonus/LoginBonusInstall.h"
#include "menus/loginbonus/LoginBonusPanel.h"
#include "support/GoldenImage.h"
#include "support/ScopedLanguage.h"
#include "ui/UiFixture.h"
#include "ui/menus/MenuTemplates.h"

namespace {

// Compares the login-bonus panel of day 3 with one golden for each language, over a plain coloured
// wall. The constructor installs the panel, marks the tutorial as completed and builds the
// backdrop. Each round resets the save, opens the panel, steps until the stamps have landed, takes
// the picture and lets the panel slide out before the next language.
class LoginBonusScreens : public uitest::UiTest {
protected:
    LoginBonusScreens() {
        hooks.Add(menus::InstallLoginBonusPanel());
        TutorialManager::SetScene(TutorialManager::Scene::Completed);
        auto* floor = engine::Canvas::Create("Floor", nullptr, 0)->gameObject();
        auto* wall = engine::GameObject::Create("Wall", floor);
        wall->transform().StretchToParent();
        wall->AddComponent<engine::Image>()->color = engine::Color::FromBytes(0x4a, 0x2c, 0x5e);
    }
};

TEST_F(LoginBonusScreens, DayThreeWithItsFirstTimeCard) {
    for (const auto& [language, golden] : {std::pair{uitest::Language::Japanase, "menus_login_bonus_ja"},
                                           std::pair{uitest::Language::English, "menus_login_bonus_en"}}) {
        testsupport::ScopedLanguage scoped(language);
        // The first round grants the day 3 card, and a card already owned loses its box; emptying
        // the unlocked list gives the second language the same first-time picture.
        SystemManager::SaveData().UnlockIllusts.clear();
        SystemManager::SaveData().LoginData.CurrentLoginDay = 3;
        // The completion has to close the menus itself, so the next round can open the panel anew.
        DefaultUI::ShowLoginBonus([] { DefaultUI::CloseMenus(); });
        auto* panel = engine::FindObjectOfType<LoginBonusPanel>();
        ASSERT_NE(panel, nullptr);
        // By 3.2 seconds the stamps have landed and the close button is usable, so nothing is
        // caught in mid-movement.
        Step(Frames(3.2));
        const auto pixels = runtime->ReadPixels();
        ASSERT_TRUE(pixels);
        testsupport::GoldenTolerance tolerance;
        tolerance.textRegions = testsupport::TextRegions();
        EXPECT_TRUE(testsupport::MatchesGolden(*pixels, golden, tolerance)) << golden;
        panel->OnClickClose();
        // Lets the closing slide end and the completion run before the language changes.
        Step(Frames(1.1));
    }
}

}  // namespace
