// The three spending menus drawn headless with the generated content, in Japanese and
// English, the item shop also in both Chinese languages, compared with the goldens in
// tests/goldens/ (SALVORA_UPDATE_GOLDENS=1 writes them anew).
#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "core/bundles/AssetBundleManager.h"
#include "core/bundles/Utility.h"
#include "menus/items/ShoppingItems.h"
#include "menus/product/ProductMenuItems.h"
#include "menus/shop/ShopItems.h"
#include "support/GoldenImage.h"
#include "support/ScopedLanguage.h"
#include "support/TempDataFolder.h"
#include "tables/sheets/Items.h"
#include "tables/sheets/Products.h"
#include "tables/sheets/Shops.h"

namespace {

using AssetBundles::AssetBundleManager;
using uitest::Language;

// Loads the generated content and sets a fixed player before each test, since gtest builds a new
// fixture every time. Fixed amounts matter: a changed number would show up as a changed picture.
class MenuGoldens : public menustest::MenusTest {
protected:
    MenuGoldens() {
        AssetBundleManager::SetSourceAssetBundleDirectory("/AssetBundles2/Android/");
        auto manifest = AssetBundleManager::Initialize();
        // The manifest has to be in before the bundles it lists can be requested.
        runtime.StepUntil([&] { return manifest->IsDone(); });
        AssetBundleManager::SetSourceAssetBundleURL(
            AssetBundles::Utility::FileUrl(testsupport::BinaryDir() / "content/remote/AssetBundles2") + "/");
        bool done = false;
        // Either closing callback sets done, so the wait ends whatever the outcome. The pending
        // downloads must also reach 0 before the 1200 steps run out, or downloaded stays false.
        AssetBundleManager::LoadingManifestAssetBundles([](float) {}, [&] { done = true; }, [&] { done = true; });
        downloaded = runtime.StepUntil([&] { return done && AssetBundleManager::PendingDownloads() == 0; }, 1200);
        // A player some way into the game.
        Save().Money = 1'234'567;
        Save().Dia = 12;
        Save().AddAppealPoint(640);
        Save().ShopID = 2;
        // Pairs of product id and level. Products left out are not stocked, so the list shows both
        // kinds.
        Save().ProductLevels = {{1, 12}, {2, 3}, {3, 1}, {5, 30}, {16, 4}, {17, 1}};
        Save().CanPurchaseItemIDs = {1, 2, 3, 4};
    }

    ::testing::AssertionResult Matches(const std::string& golden) {
        Step(3);  // the pictures have arrived and the layout has settled
        const auto pixels = runtime->ReadPixels();
        // An empty result has no picture to compare, so it is reported as a failure of its own and
        // not as a mismatch.
        if (!pixels) return ::testing::AssertionFailure() << "nothing drawn";
        testsupport::GoldenTolerance tolerance;
        // Collected after the steps, so the regions lie where the texts of this very screen are
        // now; the comparison can then treat text apart from the rest.
        tolerance.textRegions = testsupport::TextRegions();
        return testsupport::MatchesGolden(*pixels, golden, tolerance);
    }

    // An ASSERT cannot end a constructor, so the outcome is kept here and each test checks it
    // first. Without the content every golden would differ for the wrong reason.
    bool downloaded = false;
};

TEST_F(MenuGoldens, ProductMenu) {
    ASSERT_TRUE(downloaded);
    for (auto [language, name] : {std::pair{Language::Japanase, "menus_products_ja"}, std::pair{Language::English, "menus_products_en"}}) {
        // Set before the menu opens, so its texts are built in this language; the scope ends with
        // each pass of the loop.
        testsupport::ScopedLanguage scoped(language);
        DefaultUI::ShowProductMenu();
        EXPECT_TRUE(Matches(name));
        // No step is needed before this lookup, as Matches has already run three frames. The
        // detail opens over the same menu and gets a golden of its own.
        menus::OpenMenu<ProductMenuItems>()->ShowPoductMenuDetail(Tabula::Products::Instance().Rows[1]);
        EXPECT_TRUE(Matches(std::string(name) + "_detail"));
        DefaultUI::CloseMenus();
        // Gives the closed menu two frames to go away, so the next language starts from a clear
        // screen.
        Step(2);
    }
}

TEST_F(MenuGoldens, ItemShop) {
    ASSERT_TRUE(downloaded);
    const std::pair<Language, const char*> screens[] = {{Language::Japanase, "menus_items_ja"},
                                                        {Language::English, "menus_items_en"},
                                                        {Language::ChineseSimplified, "menus_items_zh_hans"},
                                                        {Language::ChineseTraditional, "menus_items_zh_hant"}};
    for (auto [language, name] : screens) {
        testsupport::ScopedLanguage scoped(language);
        DefaultUI::ShowItems();
        EXPECT_TRUE(Matches(name));
        DefaultUI::CloseMenus();
        Step(2);
    }
    {
        // The paid and the special items, whose names and two prices are the longest in English.
        testsupport::ScopedLanguage english(Language::English);
        DefaultUI::ShowItems();
        // Here no Matches comes between opening and lookup, so the menu gets its first frame
        // explicitly.
        Step();
        auto* menu = menus::OpenMenu<ShoppingItems>();
        // Switches through the toggle itself, so the picture shows the selected tab together with
        // its list.
        menu->toggleTabs[1]->SetIsOn(true);
        EXPECT_TRUE(Matches("menus_items_en_tab2"));
        menu->toggleTabs[2]->SetIsOn(true);
        EXPECT_TRUE(Matches("menus_items_en_tab3"));
        DefaultUI::CloseMenus();
        Step(2);
    }
    testsupport::ScopedLanguage japanese(Language::Japanase);
    DefaultUI::ShowItems();
    Step();
    auto* menu = menus::OpenMenu<ShoppingItems>();
    menu->toggleTabs[1]->SetIsOn(true);
    // Rows count from 0, so Rows[11] is the twelfth item; its tab is switched on first so that
    // list and detail belong together.
    menu->itemDetail->ShowWithItem(Tabula::Items::Instance().Rows[11]);
    EXPECT_TRUE(Matches("menus_items_ja_detail"));
}

TEST_F(MenuGoldens, ShopRemodel) {
    ASSERT_TRUE(downloaded);
    for (auto [language, name] : {std::pair{Language::Japanase, "menus_shops_ja"}, std::pair{Language::English, "menus_shops_en"}}) {
        testsupport::ScopedLanguage scoped(language);
        DefaultUI::ShowShop();
        EXPECT_TRUE(Matches(name));
        // The save holds shop 2, and Rows[2] is the third row, so the detail shows another shop
        // than the current one.
        menus::OpenMenu<ShopItems>()->ShopRowSelected(Tabula::Shops::Instance().Rows[2]);
        EXPECT_TRUE(Matches(std::string(name) + "_detail"));
        DefaultUI::CloseMenus();
        Step(2);
    }
}

}  // namespace
