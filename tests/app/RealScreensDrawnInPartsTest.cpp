// The game's real screens, every frame drawn as a window draws it (only what shows, only
// where it changed), are pixel for pixel the frames drawn in full: the floor with a full
// table and hearts in flight, the item shop over it, the album grid, its carousel dragged
// across the covers, and the information page.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RealScreens.h"
#include "support/FrameWitness.h"
#include "support/TempDataFolder.h"
#include "ui/footer/Footer.h"

namespace {

TEST(RealScreensDrawnInParts, EveryFrameIsTheFrameDrawnInFull) {
    testsupport::TempDataFolder folder;
    realscreens::SeedLatePlayer(folder.path());
    realscreens::Game game(engine::RuntimeOptions::Display::Software, folder.path());
    ASSERT_TRUE(game.ok()) << "the floor never showed";
    EXPECT_GT(game.runtime().options().surface.bandBelow, 0) << "the test-mode banner's band is drawn too";
    game.FillTable();
    ASSERT_EQ(game.OrdersOnShow(), 35);
    testsupport::FrameWitness witness(game.runtime());
    engine::FrameCache& cache = game.runtime().frameCache();

    const auto frames = [&](const std::string& what, int count, const std::function<void()>& each = {}) {
        const auto partly = cache.partlyDrawnFrames();
        for (int i = 0; i < count; ++i) {
            if (each) each();
            game.Step();
            ASSERT_EQ(witness.Difference(), "") << what << ", frame " << i;
        }
        EXPECT_GT(cache.partlyDrawnFrames(), partly) << what << ": some frames were drawn in part";
    };
    frames("the floor with hearts in flight", 180, [] {
        if (Footer* footer = DefaultUI::Footer()) footer->OnClickHeart();
    });

    game.OpenItemShop();
    ASSERT_TRUE(game.Shows("ShoppingItems/Sheet"));
    EXPECT_GT(cache.lastHidden(), 20u) << "the table under the sheet is not drawn";
    frames("the item shop over the floor", 120);
    game.CloseMenus();

    game.OpenAlbum();
    frames("the album grid", 60);
    game.OpenCarousel();
    {
        realscreens::Finger finger(game.runtime());
        frames("the carousel dragged", 240, [&] { finger.Move(); });
    }
    game.Settle();
    game.CloseMenus();

    game.OpenInformation();
    ASSERT_TRUE(game.Shows("WebViewPanel"));
    frames("the information page", 60);
}

}  // namespace
