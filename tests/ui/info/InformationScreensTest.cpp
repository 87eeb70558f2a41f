// The information page as a player sees it at start-up: the generated offline document
// and page, drawn in the in-app web view over a stand-in floor, in Japanese and English
// compared with the goldens in tests/goldens/, and its texts fitted in all four languages.
#include <gtest/gtest.h>

#include "engine/WallClock.h"
#include "engine/render/Image.h"
#include "engine/widgets/Canvas.h"
#include "support/GoldenImage.h"
#include "support/ScopedLanguage.h"
#include "support/TextFit.h"
#include "ui/UiFixture.h"
#include "ui/info/WebViewPanel.h"

namespace {

class InformationScreens : public uitest::UiTest {
protected:
    InformationScreens() {
        engine::WallClock::Set(engine::DateTime(2026, 12, 29, 9, 0, 0));
        floor = engine::Canvas::Create("Floor", nullptr, 0)->gameObject();
        auto* wall = engine::GameObject::Create("Wall", floor);
        wall->transform().StretchToParent();
        wall->AddComponent<engine::Image>()->color = engine::Color::FromBytes(0x4a, 0x2c, 0x5e);
    }
    ~InformationScreens() override { engine::WallClock::UseSystemClock(); }
    engine::GameObject* floor = nullptr;
};

TEST_F(InformationScreens, TheGeneratedPageInItsPanel) {
    for (const auto& [language, golden] : {std::pair{uitest::Language::Japanase, "ui_information_ja"},
                                           std::pair{uitest::Language::English, "ui_information_en"},
                                           std::pair{uitest::Language::ChineseSimplified, ""},
                                           std::pair{uitest::Language::ChineseTraditional, ""}}) {
        testsupport::ScopedLanguage scoped(language);
        int closes = 0;
        DefaultUI::ShowInformation(true, [&] { ++closes; });
        ASSERT_TRUE(runtime.StepUntil([] {
            auto* panel = engine::FindObjectOfType<WebViewPanel>();
            return panel && panel->_webView->isShown();
        })) << "the generated page did not load";
        Step(Frames(0.5) + 2);  // the please-wait dialog has closed
        const auto pixels = runtime->ReadPixels();
        ASSERT_TRUE(pixels);
        auto* panel = engine::FindObjectOfType<WebViewPanel>();
        EXPECT_TRUE(testsupport::TextsFit(*panel->gameObject())) << int(language);
        if (*golden) {
            testsupport::GoldenTolerance tolerance;
            tolerance.textRegions = testsupport::TextRegions();
            EXPECT_TRUE(testsupport::MatchesGolden(*pixels, golden, tolerance)) << golden;
        }
        panel->OnClickWebClose();
        Step(3);
        EXPECT_EQ(closes, 1);
    }
}

}  // namespace
