// The tip panel as start-up shows it, in Japanese and English, compared with the goldens.
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/widgets/Canvas.h"
#include "core/Utilities/PrefKey.h"
#include "engine/PlayerPrefs.h"
#include "menus/notices/NoticePanels.h"
#include "menus/notices/TipsViewPanel.h"
#include "support/GoldenImage.h"
#include "support/ScopedLanguage.h"
#include "ui/UiFixture.h"

namespace {

// Compares the tip panel, with its check box ticked, with one golden for each language over a
// plain coloured wall. Each round stores the tip position, opens the panel, ticks the box and
// takes the picture. It then unticks the box before closing, so that the panel can be opened again
// for the next language.
class TipScreens : public uitest::UiTest {
protected:
    TipScreens() {
        hooks.Add(menus::InstallNoticePanels());
        auto* floor = engine::Canvas::Create("Floor", nullptr, 0)->gameObject();
        auto* wall = engine::GameObject::Create("Wall", floor);
        wall->transform().StretchToParent();
        wall->AddComponent<engine::Image>()->color = engine::Color::FromBytes(0x4a, 0x2c, 0x5e);
    }
};

TEST_F(TipScreens, TheSecondTipWithItsCheckBoxTicked) {
    for (const auto& [language, golden] : {std::pair{uitest::Language::Japanase, "menus_tip_ja"},
                                           std::pair{uitest::Language::English, "menus_tip_en"}}) {
        testsupport::ScopedLanguage scoped(language);
        // Positions count from 0, so 1 is the second tip. It is stored in each round because
        // showing a tip moves the position on.
        engine::PlayerPrefs::SetInt(Utilities::PrefKey::TipsIndex, 1);
        DefaultUI::ShowTips({});
        auto* panel = engine::FindObjectOfType<TipsViewPanel>();
        ASSERT_NE(panel, nullptr);
        panel->OnClickCheckBox();
        // Lets the ticked colours and the layout reach the drawn frame before the pixels are read.
        Step(2);
        const auto pixels = runtime->ReadPixels();
        ASSERT_TRUE(pixels);
        testsupport::GoldenTolerance tolerance;
        tolerance.textRegions = testsupport::TextRegions();
        EXPECT_TRUE(testsupport::MatchesGolden(*pixels, golden, tolerance)) << golden;
        // Closing with the box ticked would keep tips away for the rest of the day, and the second
        // language would find no panel.
        panel->OnClickCheckBox();
        panel->OnClickClose();
        Step();
    }
}

}  // namespace
