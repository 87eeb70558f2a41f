// The interface root's own screens, drawn headless and compared with tests/goldens/:
// the footer and header over an empty floor in Japanese and English, the curtain half
// closed, and a spotlit footer button with its label.
#include <gtest/gtest.h>

#include "core/TutorialManager.h"
#include "engine/widgets/Canvas.h"
#include "support/GoldenImage.h"
#include "support/ScopedLanguage.h"
#include "ui/UiFixture.h"
#include "ui/footer/Footer.h"
#include "ui/header/HeaderTemplate.h"
#include "ui/message/MessageBox.h"

namespace {

using uitest::Language;

class RootGoldens : public uitest::UiTest {
protected:
    ::testing::AssertionResult Matches(const std::string& golden) {
        const auto pixels = runtime->ReadPixels();
        if (!pixels) return ::testing::AssertionFailure() << "nothing drawn";
        return testsupport::MatchesGolden(*pixels, golden);
    }
    // The game scene's status bar and the footer, as the shop floor shows them.
    void ShowBars() {
        auto& save = SystemManager::SaveData();
        save.Money = 1234567;
        save.Dia = 1250;
        save.AppealLevel = 3;
        auto* scene = engine::Canvas::Create("GameCanvas", nullptr, 0);
        ui::BuildHeader(scene->gameObject());
        DefaultUI::SetActiveFooter(true);
        DefaultUI::Footer()->AddHeartMeter(40);
        Step(2);
    }
};

TEST_F(RootGoldens, FooterAndHeaderInJapanese) {
    testsupport::ScopedLanguage japanese(Language::Japanase);
    ShowBars();
    EXPECT_TRUE(Matches("ui_root_bars_ja"));
}

TEST_F(RootGoldens, FooterAndHeaderInEnglish) {
    testsupport::ScopedLanguage english(Language::English);
    ShowBars();
    EXPECT_TRUE(Matches("ui_root_bars_en"));
}

TEST_F(RootGoldens, CurtainHalfClosed) {
    testsupport::ScopedLanguage japanese(Language::Japanase);
    ShowBars();
    DefaultUI::CurtainClose(1, {});
    // The drapes close slowly, then quickly: they cover half the screen at 70 %.
    Step(Frames(DefaultUI::Instance()->animeCurtain->data()->Find("in")->duration * 0.7f));
    EXPECT_TRUE(Matches("ui_root_curtain_half"));
}

TEST_F(RootGoldens, SpotlitHeartButtonWithItsLabel) {
    testsupport::ScopedLanguage japanese(Language::Japanase);
    ShowBars();
    DefaultUI::SetActiveBlack(true);
    DefaultUI::SpotlightUI(DefaultUI::Footer()->btnHeart.Get(), uitest::Text(uitest::Key::TapHeart), true, true);
    Step(Frames(1.0) + 1);  // the label bobs on a fixed clock: at rest after a second
    EXPECT_TRUE(Matches("ui_root_spotlight"));
}

TEST_F(RootGoldens, GuideMessageInEnglish) {
    testsupport::ScopedLanguage english(Language::English);
    ShowBars();
    DefaultUI::MessageText(uitest::Text(uitest::Key::TutorialWaiterMessage1), {}, true);
    Step(2);
    Tap(DefaultUI::Instance()->messageBox.Get());
    Step(Frames(0.5));
    EXPECT_TRUE(Matches("ui_root_guide_en"));
}

}  // namespace
