// Opening and closing the pop-up menus: one of each kind, the banner and interstitial
// rules, the menus kept open by CloseMenus, and the open-menu flag.
#include <gtest/gtest.h>

#include "core/sound/SoundNames.h"
#include "engine/PlayerPrefs.h"
#include "core/Utilities/PrefKey.h"
#include "tables/sheets/Illusts.h"
#include "ui/DefaultUI.h"
#include "ui/menus/MenuFixture.h"

namespace {

using ui::MenuClass;
using uitest::MenuTest;

// What one opener is expected to do once the tutorial is over. The banner flag tells whether the
// opener shows or hides the banner, and the interstitial flag whether it makes one request. While
// the tutorial runs both expectations fall away, and a separate test covers that.
struct OpenerCase {
    const char* name;
    std::function<void()> open;
    MenuClass menuClass;
    bool banner;
    bool interstitial;
};

// Ten openers but nine menu classes: Chat and EventChat both build ChatItems. A test that walks
// this list therefore has to close each menu before it opens the next, or the EventChat row would
// find the Chat row's list already open.
std::vector<OpenerCase> Openers() {
    return {
        {"ProductMenu", [] { DefaultUI::ShowProductMenu(); }, MenuClass::ProductMenuItems, true, true},
        {"Customer", [] { DefaultUI::ShowCustomer(); }, MenuClass::CustomerItems, true, true},
        {"Chat", [] { DefaultUI::ShowChat(); }, MenuClass::ChatItems, false, true},
        {"EventChat", [] { DefaultUI::ShowEventChat({}); }, MenuClass::ChatItems, false, true},
        {"Album", [] { DefaultUI::ShowAlbum(nullptr); }, MenuClass::IllustsAlbum, false, true},
        {"DiaItems", [] { DefaultUI::ShowDiaItems(); }, MenuClass::DiaItems, true, false},
        {"Items", [] { DefaultUI::ShowItems(); }, MenuClass::ShoppingItems, false, true},
        {"Settings", [] { DefaultUI::ShowSettings(); }, MenuClass::Settings, true, true},
        {"Shop", [] { DefaultUI::ShowShop(); }, MenuClass::ShopItems, true, true},
        {"LoginBonus", [] { DefaultUI::ShowLoginBonus({}); }, MenuClass::LoginBonusPanel, false, false},
    };
}

TEST_F(MenuTest, EachOpenerOpensOneMenuWithItsBannerAndInterstitial) {
    for (const OpenerCase& c : Openers()) {
        SCOPED_TRACE(c.name);
        // The records gather over the whole test. The previous row's CloseMenus left banner.shown
        // at false, so without this reset a row like Chat, which expects false, would pass even if
        // its opener never touched the banner.
        banner = {};
        interstitials = 0;
        c.open();
        EXPECT_EQ(OpenCount(c.menuClass), 1);
        // An empty optional differs from one holding false, so a menu without a banner must
        // actively hide it; leaving it untouched fails here.
        EXPECT_EQ(banner.shown, std::optional<bool>(c.banner));
        EXPECT_EQ(interstitials, c.interstitial ? 1 : 0);
        EXPECT_TRUE(DefaultUI::IsOpenMenus());
        EXPECT_FALSE(FooterShown());
        EXPECT_FALSE(EffectCameraOn());

        // A second call changes nothing: no second menu, no interstitial, banner left alone.
        const uitest::BannerRecord before = banner;
        c.open();
        EXPECT_EQ(OpenCount(c.menuClass), 1);
        EXPECT_EQ(interstitials, c.interstitial ? 1 : 0);
        // Counts are compared instead of the shown flag, because showing an already shown banner
        // again would leave that flag the same.
        EXPECT_EQ(banner.shows, before.shows);
        EXPECT_EQ(banner.hides, before.hides);

        DefaultUI::CloseMenus();
        EXPECT_EQ(OpenCount(c.menuClass), 0);
        EXPECT_FALSE(DefaultUI::IsOpenMenus());
        EXPECT_TRUE(FooterShown());
        EXPECT_TRUE(EffectCameraOn());
        EXPECT_EQ(banner.shown, std::optional<bool>(false));
        Step();
    }
}

TEST_F(MenuTest, BeforeTheTutorialEndsNoInterstitialAndNoBanner) {
    TutorialManager::SetScene(TutorialManager::Scene::HeartTap);
    for (const OpenerCase& c : Openers()) {
        SCOPED_TRACE(c.name);
        c.open();
        EXPECT_EQ(OpenCount(c.menuClass), 1);
        DefaultUI::CloseMenus();
    }
    // Checked once after all ten rows, so a failure here does not name its opener. Only shows are
    // counted, since CloseMenus hides the banner in any case.
    EXPECT_EQ(interstitials, 0);
    EXPECT_EQ(banner.shows, 0);
}

TEST_F(MenuTest, ShowPlacesTheMenuOnTheMenuCanvasAndRebuildsItsContents) {
    DefaultUI::ShowShop();
    uitest::TestMenu* shop = Open(MenuClass::ShopItems);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->gameObject()->name(), "ShopItems");
    EXPECT_EQ(shop->gameObject()->parent(), DefaultUI::MenuCanvas()->gameObject());
    EXPECT_EQ(shop->gameObject()->transform().sizeDelta, (engine::Vec2{0, 0}));
    // The rows are counted a frame after the build, when the removed ones are gone from the
    // parent.
    Step();
    engine::GameObject* contents = shop->contentsParent.Get();
    ASSERT_EQ(contents->childCount(), 1u);  // the stale row went, the built one stayed
    EXPECT_EQ(contents->GetChild(0)->name(), "Row");

    shop->Show();  // callers rebuild an open menu this way
    Step();
    // ShowShop built the contents once and the direct Show a second time. One child after two
    // builds means that a rebuild replaces the rows and does not append to them.
    EXPECT_EQ(shop->built, 2);
    EXPECT_EQ(contents->childCount(), 1u);
}

TEST_F(MenuTest, ACloseButtonPlaysTheCancelSoundAndClosesEveryMenu) {
    DefaultUI::ShowCustomer();
    DefaultUI::ShowProductMenu();  // opened from the customer list
    // Drops what the two openers played, so the single cancel sound counted below belongs to the
    // close button.
    ClearSounds();
    Open(MenuClass::ProductMenuItems)->OnClickClose();
    EXPECT_EQ(OpenCount(MenuClass::ProductMenuItems), 0);
    EXPECT_EQ(OpenCount(MenuClass::CustomerItems), 0);
    EXPECT_FALSE(DefaultUI::IsOpenMenus());
    Step();
    EXPECT_EQ(Count(Sounds(), SE::System_Cancel), 1);
}

// Both lists are of the class ChatItems, so the second opener finds one open and returns. The
// total of one interstitial shows it: the event chat made its request and ShowChat added none.
TEST_F(MenuTest, ChatAndEventChatNeverCoexist) {
    DefaultUI::ShowEventChat({});
    DefaultUI::ShowChat();
    EXPECT_EQ(OpenCount(MenuClass::ChatItems), 1);
    EXPECT_EQ(Open(MenuClass::ChatItems)->gameObject()->name(), "ChatItems");
    EXPECT_EQ(interstitials, 1);
}

TEST_F(MenuTest, TheEventChatListGetsItsFinishAndTheAlbumItsIllustration) {
    int finished = 0;
    DefaultUI::ShowEventChat([&] { ++finished; });
    uitest::TestMenu* chat = Open(MenuClass::ChatItems);
    ASSERT_TRUE(chat && chat->finish);
    // Called by hand in place of a player reading the chat to its end; the count proves that the
    // opener's delegate reached the list.
    chat->finish();
    EXPECT_EQ(finished, 1);

    const Tabula::IllustsRow& row = Tabula::Illusts::Instance().Rows.front();
    DefaultUI::ShowAlbum(&row);
    // The addresses are compared, so the album must receive the table's own row and not a copy of
    // it.
    EXPECT_EQ(albumRow, &row);
    EXPECT_EQ(Open(MenuClass::IllustsAlbum)->built, 1);
}

TEST_F(MenuTest, BackKeyClosesTheAlbumOverTheChatListFirst) {
    // With these two values the second back press brings a review prompt. That gives the count of
    // 0 after the first press its meaning: closing the album does not ask, closing the chat list
    // does.
    engine::PlayerPrefs::SetInt(Utilities::PrefKey::Review, 1);
    SystemManager::SaveData().NextReviewAppealLevel = 0;
    DefaultUI::ShowChat();
    DefaultUI::ShowAlbum(nullptr);
    Step();

    PressBack();
    EXPECT_EQ(OpenCount(MenuClass::IllustsAlbum), 0);
    EXPECT_EQ(OpenCount(MenuClass::ChatItems), 1);
    EXPECT_TRUE(DefaultUI::IsOpenMenus());
    EXPECT_FALSE(FooterShown());
    EXPECT_EQ(ReviewPrompts(), 0);
    EXPECT_FALSE(SystemManager::IsQuitMessageShown());

    PressBack();
    EXPECT_EQ(OpenCount(MenuClass::ChatItems), 0);
    EXPECT_FALSE(DefaultUI::IsOpenMenus());
    EXPECT_TRUE(FooterShown());
    EXPECT_EQ(ReviewPrompts(), 1);
}

// CloseMenus is not all or nothing: with IsLevelUP set it closes the settings, hides the banner
// and leaves the item shop. The open flag follows what is left, so it stays true until a later
// CloseMenus, with IsLevelUP cleared, takes the shop too.
TEST_F(MenuTest, TheItemShopHeldByALevelUpStaysOpenAndKeepsTheFlag) {
    DefaultUI::ShowItems();
    DefaultUI::ShowSettings();
    SystemManager::IsLevelUP = true;
    DefaultUI::CloseMenus();
    EXPECT_EQ(OpenCount(MenuClass::Settings), 0);
    EXPECT_EQ(OpenCount(MenuClass::ShoppingItems), 1);
    EXPECT_TRUE(DefaultUI::IsOpenMenus());
    EXPECT_EQ(banner.shown, std::optional<bool>(false));

    SystemManager::IsLevelUP = false;
    DefaultUI::CloseMenus();
    EXPECT_EQ(OpenCount(MenuClass::ShoppingItems), 0);
    EXPECT_FALSE(DefaultUI::IsOpenMenus());
}

TEST_F(MenuTest, TheFlagCanOnlyBeSetWhileAMenuIsOpen) {
    // Setting the flag with no menu open is ignored. Clearing it works at any time below, so a
    // false flag does not prove that no menu is there.
    DefaultUI::SetIsOpenMenus(true);
    EXPECT_FALSE(DefaultUI::IsOpenMenus());

    DefaultUI::ShowShop();
    DefaultUI::SetIsOpenMenus(false);  // a guide message over the shop list
    EXPECT_FALSE(DefaultUI::IsOpenMenus());
    DefaultUI::SetIsOpenMenus(true);
    EXPECT_TRUE(DefaultUI::IsOpenMenus());
}

TEST_F(MenuTest, CloseMenusWithNothingOpenOnlyHidesTheBanner) {
    DefaultUI::CloseMenus();
    // No opener ran before, so the recorded hide comes from CloseMenus itself, which does it even
    // with nothing to close.
    EXPECT_EQ(banner.shown, std::optional<bool>(false));
    EXPECT_FALSE(DefaultUI::IsOpenMenus());
}

TEST_F(MenuTest, ComingBackToTheForegroundShowsTheBannerOnlyOverABannerMenu) {
    struct Case {
        const char* name;
        std::function<void()> open;
        // Empty means that the resume made no banner call at all, which is stricter than a banner
        // that was hidden.
        std::optional<bool> banner;
    };
    const Case cases[] = {
        {"settings", [] { DefaultUI::ShowSettings(); }, true},
        {"item shop", [] { DefaultUI::ShowItems(); }, std::nullopt},
        {"nothing", [] {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        DefaultUI::IsActiveAdHeader(false, false);  // the pause
        // Forgets the calls of the opener and the pause, so what is read after the resume is the
        // resume's own doing.
        banner = {};
        DefaultUI::IsActiveAdHeader(true, true);    // the resume
        EXPECT_EQ(banner.shown, c.banner);
        DefaultUI::CloseMenus();
        Step();
    }
}

TEST_F(MenuTest, AnOpenerWhoseTemplateMakesNothingLeavesTheFloorAsItWas) {
    namespace T = ui::MenuTemplates;
    using engine::Hooks::Install;
    // Two ways to get no menu: here the hook has no function at all, while the next two have one
    // that runs and returns null.
    hooks.Add(Install<T::ShopItemsPrefab>(nullptr));
    hooks.Add(Install<T::CustomerItemsPrefab>([] { return static_cast<PopupMenuBase*>(nullptr); }));
    hooks.Add(Install<T::LoginBonusPanelPref>([](Utilities::VoidDelegate) { return static_cast<engine::GameObject*>(nullptr); }));
    DefaultUI::ShowShop();
    DefaultUI::ShowCustomer();
    DefaultUI::ShowLoginBonus({});
    EXPECT_FALSE(DefaultUI::IsOpenMenus());
    EXPECT_TRUE(FooterShown());
    EXPECT_TRUE(EffectCameraOn());
    // The shop and the customer list would each have made a request. None is counted, so the
    // request depends on a menu having been made.
    EXPECT_EQ(interstitials, 0);
}

}  // namespace
