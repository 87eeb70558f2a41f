// The paid-currency shop as a fresh player sees it over the floor, in Japanese and
// English, compared with the goldens.
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/widgets/Canvas.h"
#include "menus/dia/DiaItemsFixture.h"
#include "purchase/SandboxCatalogue.h"
#include "support/GoldenImage.h"
#include "support/ScopedLanguage.h"

namespace diatest {
namespace {

// Draws the shop over a plain coloured wall and compares the frame with one golden for each
// language. The constructor builds that backdrop and describes the sandbox products to the store
// one by one, so the rows have store prices before the shop opens. The test then opens the shop,
// steps, reads the pixels back and closes the menus, in that order for each language.
class DiaItemsScreens : public DiaItemsTest {
protected:
    DiaItemsScreens() {
        auto* floor = engine::Canvas::Create("Floor", nullptr, 0)->gameObject();
        auto* wall = engine::GameObject::Create("Wall", floor);
        wall->transform().StretchToParent();
        wall->AddComponent<engine::Image>()->color = engine::Color::FromBytes(0x4a, 0x2c, 0x5e);
        for (const auto& product : Utilities::Orvell::SandboxCatalogue())
            StoreKnows({{product.id, product.price}});
    }
};

TEST_F(DiaItemsScreens, AFreshPlayersPacksWithTheStoresPrices) {
    for (const auto& [language, golden] : {std::pair{uitest::Language::Japanase, "menus_dia_items_ja"},
                                           std::pair{uitest::Language::English, "menus_dia_items_en"}}) {
        testsupport::ScopedLanguage scoped(language);
        // Set again for each language, because the amount at hand is part of the picture.
        SystemManager::SaveData().Dia = 12;
        ASSERT_NE(Open(), nullptr);
        Step(2);
        const auto pixels = runtime->ReadPixels();
        ASSERT_TRUE(pixels);
        // The comparison is told where text lies, through the regions gathered from the frame now
        // on screen.
        testsupport::GoldenTolerance tolerance;
        tolerance.textRegions = testsupport::TextRegions();
        EXPECT_TRUE(testsupport::MatchesGolden(*pixels, golden, tolerance)) << golden;
        // The next language needs a newly opened shop, so this one is closed and given a frame to
        // go.
        DefaultUI::CloseMenus();
        Step();
    }
}

}  // namespace
}  // namespace diatest
