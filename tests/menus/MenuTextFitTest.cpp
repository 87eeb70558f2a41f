// Every menu screen of a player far into the game, in all four languages, laid out with
// the generated content: each text drawn stays in its box, breaks no word, is large
// enough to read and lies clear of the others (support/TextFit.h).
#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "menus/StoryMenus.h"
#include "menus/album/IllustsAlbum.h"
#include "menus/chat/ChatItems.h"
#include "menus/customers/CustomerItems.h"
#include "menus/dia/DiaItems.h"
#include "menus/dia/DiaItemsTemplate.h"
#include "menus/items/ShoppingItems.h"
#include "menus/loginbonus/LoginBonusInstall.h"
#include "menus/loginbonus/LoginBonusPanel.h"
#include "menus/notices/NoticePanels.h"
#include "menus/notices/TipsViewPanel.h"
#include "menus/product/ProductMenuItems.h"
#include "menus/settings/Settings.h"
#include "menus/shop/ShopItems.h"
#include "support/BuiltContent.h"
#include "support/ScopedLanguage.h"
#include "support/TextFit.h"
#include "tables/sheets/Customers.h"
#include "tables/sheets/Illusts.h"
#include "tables/sheets/Items.h"
#include "tables/sheets/Products.h"
#include "tables/sheets/Shops.h"
#include "ui/menus/MenuTemplates.h"

namespace {

using uitest::Language;

// The code only labels failure messages; the Language value is what switches the texts.
constexpr std::pair<Language, const char*> kLanguages[] = {{Language::Japanase, "ja"},
                                                           {Language::English, "en"},
                                                           {Language::ChineseSimplified, "zh_CN"},
                                                           {Language::ChineseTraditional, "zh_TW"}};

// Fills the save so that lists are long and amounts wide, because a text that fits a new player's
// small numbers can still overflow later.
class MenuTextFit : public menustest::MenusTest {
protected:
    MenuTextFit() {
        testsupport::LoadBuiltContent(runtime);
        // The album, chat, pack, login bonus and notice screens need their installers to have run
        // before an opener is called. The fixture holds on to what they return through hooks.
        hooks.Add(menus::InstallStoryMenus());
        hooks.Add(menus::InstallDiaItems());
        hooks.Add(menus::InstallLoginBonusPanel());
        hooks.Add(menus::InstallNoticePanels());
        // Far into the game: the largest amounts the tables hold, stock of every kind.
        Save().UserName = "Alexandria";
        Save().Money = 47'500'000'000;
        Save().Dia = 9'999;
        // Far below the 15,284,000 of the top level, so the shop still shows progress to a next
        // level, which takes more text than the plain total.
        Save().AddAppealPoint(6'000'000);
        Save().ShopID = 3;
        Save().ProductLevels = {{1, 30}, {2, 12}, {3, 1}, {5, 29}, {12, 3}, {16, 4}, {17, 1}, {24, 2}};
        Save().CanPurchaseItemIDs = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        for (int level = 2; level <= 4; ++level) Save().LineData.Items.push_back(LineItem{"Level", level, false});
        // Normal and not New: these cards count as already seen.
        for (int id : {1, 2, 3, 4, 11, 16}) Save().UnlockIllust(id, Utilities::IllustState::Normal);
    }
    // The texts drawn under node now, after the pictures and the layout have settled.
    void ExpectFits(engine::Component* node, const std::string& screen) {
        Step(3);
        ASSERT_NE(node, nullptr) << screen;
        EXPECT_TRUE(testsupport::TextsFit(*node->gameObject())) << screen;
    }
    // Opens a menu through its opener and answers it once its first frame has run.
    template <class Menu>
    Menu* Open(void (*opener)()) {
        opener();
        Step();
        return menus::OpenMenu<Menu>();
    }
    // The two frames let the old screen go, so that a later FindObjectOfType finds the new screen
    // and not the closed one.
    void Close() {
        DefaultUI::CloseMenus();
        Step(2);
    }
};

TEST_F(MenuTextFit, ItemShopTabsAndDetails) {
    const auto& items = Tabula::Items::Instance().Rows;
    for (const auto& [language, code] : kLanguages) {
        testsupport::ScopedLanguage scoped(language);
        auto* menu = Open<ShoppingItems>(DefaultUI::ShowItems);
        // A null menu ends the whole test here, since the lines below use it directly.
        ASSERT_NE(menu, nullptr);
        for (int tab = 0; tab < 3; ++tab) {
            menu->toggleTabs[tab]->SetIsOn(true);
            ExpectFits(menu, std::string("item shop tab ") + std::to_string(tab + 1) + ", " + code);
        }
        // Rows 0, 14 and 20 are the 1st, 15th and 21st items. The third tab stays open behind the
        // detail, and only the panel's own texts are checked.
        for (int row : {0, 14, 20}) {
            menu->itemDetail->ShowWithItem(items[row]);
            ExpectFits(menu->itemDetail, "item detail of item " + std::to_string(items[row]._ItemID) + ", " + code);
        }
        Close();
    }
}

TEST_F(MenuTextFit, ProductMenuAndDetails) {
    const auto& products = Tabula::Products::Instance().Rows;
    for (const auto& [language, code] : kLanguages) {
        testsupport::ScopedLanguage scoped(language);
        auto* menu = Open<ProductMenuItems>(DefaultUI::ShowProductMenu);
        ExpectFits(menu, std::string("product menu, ") + code);
        // Rank 30, a middle rank, and a product not stocked.
        for (int row : {0, 1, 10}) {
            menu->ShowPoductMenuDetail(products[row]);
            ExpectFits(menu->menuDetail, "product detail of product " + std::to_string(products[row]._ProductID) + ", " + code);
        }
        Close();
    }
}

TEST_F(MenuTextFit, ShopRemodelAndDetail) {
    for (const auto& [language, code] : kLanguages) {
        testsupport::ScopedLanguage scoped(language);
        auto* menu = Open<ShopItems>(DefaultUI::ShowShop);
        ExpectFits(menu, std::string("shop remodel, ") + code);
        // The save holds shop 3, so index 3, the fourth row, is a shop the player does not have
        // yet.
        menu->ShopRowSelected(Tabula::Shops::Instance().Rows[3]);
        ExpectFits(menu->shopItemDetail, std::string("shop remodel detail, ") + code);
        Close();
    }
}

TEST_F(MenuTextFit, CustomerListAndDetails) {
    for (const auto& [language, code] : kLanguages) {
        testsupport::ScopedLanguage scoped(language);
        auto* list = Open<CustomerItems>(DefaultUI::ShowCustomer);
        ExpectFits(list, std::string("customer list, ") + code);
        // One who came, one who has not (some of its stock arrived), the sibling title's heroine.
        for (const char* id : {"ID_1", "ID_3", "ID_10"}) {
            // GetRow gives a pointer that is used at once, so the ids listed must exist in the
            // table. Each detail replaces the one before while the list stays open.
            list->ShowCustomerDetail(*Tabula::Customers::Instance().GetRow(id));
            ExpectFits(list->customerDetail.Get(), std::string("customer detail ") + id + ", " + code);
        }
        Close();
    }
}

TEST_F(MenuTextFit, ChatAlbumLoginBonusAndPacks) {
    for (const auto& [language, code] : kLanguages) {
        testsupport::ScopedLanguage scoped(language);
        DefaultUI::ShowChat();
        // Chat and album get 30 frames before the lookup, far more than the three that ExpectFits
        // adds.
        Step(30);
        ExpectFits(engine::FindObjectOfType<ChatItems>(), std::string("chat, ") + code);
        Close();
        DefaultUI::ShowAlbum(nullptr);
        Step(30);
        auto* album = engine::FindObjectOfType<IllustsAlbum>();
        ExpectFits(album, std::string("album, ") + code);
        Close();
        // Set again on every pass and before the panel opens, so all languages are measured on the
        // same login day.
        Save().LoginData.CurrentLoginDay = 3;
        DefaultUI::ShowLoginBonus([] { DefaultUI::CloseMenus(); });
        // The panel is measured 3.2 s in, after its opening has had time to play; its callback
        // closes the menus if the panel ends by itself.
        Step(Frames(3.2));
        ExpectFits(engine::FindObjectOfType<LoginBonusPanel>(), std::string("login bonus, ") + code);
        Close();
        DefaultUI::ShowDiaItems();
        ExpectFits(engine::FindObjectOfType<DiaItems>(), std::string("paid-currency packs, ") + code);
        Close();
    }
}

TEST_F(MenuTextFit, SettingsAndTip) {
    for (const auto& [language, code] : kLanguages) {
        testsupport::ScopedLanguage scoped(language);
        DefaultUI::ShowSettings();
        ExpectFits(engine::FindObjectOfType<Settings>(), std::string("settings, ") + code);
        Close();
        DefaultUI::ShowTips({});
        ExpectFits(engine::FindObjectOfType<TipsViewPanel>(), std::string("tip, ") + code);
        // Looked up again and checked for null, because ExpectFits reports a missing tip without
        // ending the test. The tip is dismissed by its own close handler and not by Close().
        if (auto* tip = engine::FindObjectOfType<TipsViewPanel>()) tip->OnClickClose();
        Step(2);
    }
}

}  // namespace
