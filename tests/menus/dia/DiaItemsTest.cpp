// The paid-currency shop: which packs it lists and in what order, the prices it shows,
// the Dia at hand, a tapped pack's purchase, and a store that described no product.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/SystemManager.h"
#include "core/Utilities/TextFormat.h"
#include "menus/dia/DiaItemsFixture.h"
#include "support/ScopedLanguage.h"
#include "ui/footer/Footer.h"
#include "ui/menus/OpenMenuTag.h"

namespace diatest {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using uitest::Key;
using uitest::Text;

// Drives the shop through the fixture's fake store: a test describes products with StoreKnows,
// opens the shop, then reads its rows, dialogs, sounds and the store's recorded calls. The saved
// bought flag and the products known at opening decide what is listed and at what price, so both
// are set before Open. Loops that open the shop more than once close the menus and step a frame
// between rounds. Row names are pack numbers, while store ids count from 000, so row 7 is product
// 000 and row 1 is product 001.
TEST_F(DiaItemsTest, TheOneTimePackLeadsTheListUntilItIsBought) {
    StoreKnows({{StoreId("001"), "¥120"}});
    struct Case {
        bool bought;
        std::vector<std::string> rows;
    };
    // The one-time pack is row 7 yet stands first; once bought it drops out and the other six keep
    // their order.
    const Case cases[] = {
        {false, {"7", "1", "2", "3", "4", "5", "6"}},
        {true, {"1", "2", "3", "4", "5", "6"}},
    };
    for (const Case& c : cases) {
        // The list is built while opening, so the flag has to be in place first.
        SystemManager::SetIsFirstDiaItemPurcharse(c.bought);
        DiaItems* shop = Open();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->gameObject()->name(), "DiaItems");
        EXPECT_THAT(RowNames(*shop), ElementsAreArray(c.rows)) << "bought " << c.bought;
        const std::vector<DiaItemRow*> rows = Rows(*shop);
        ASSERT_FALSE(rows.empty());
        // The front row tells the two cases apart: the one-time pack has a two-line label with 8
        // pieces, while the ordinary first pack has a single line with 1 piece.
        EXPECT_EQ(rows.front()->txtName->text(),
                  c.bought ? "1" + Text(Key::Piece) : Text(Key::OnlyOnce) + "\n8" + Text(Key::Piece));
        EXPECT_EQ(rows.back()->txtName->text(), "125" + Text(Key::Piece));
        DefaultUI::CloseMenus();
        Step();
    }
}

TEST_F(DiaItemsTest, ShowingTheOpenShopAgainRebuildsItWithoutTheBoughtPack) {
    StoreKnows({{StoreId("001"), "¥120"}});
    DiaItems* shop = Open();
    ASSERT_EQ(Rows(*shop).size(), 7u);
    SystemManager::SetIsFirstDiaItemPurcharse(true);
    // Show runs on the shop that is already open, and the same pointer is read afterwards: the
    // rows are replaced, not the shop.
    shop->Show();
    Step();
    EXPECT_THAT(RowNames(*shop), ElementsAre("1", "2", "3", "4", "5", "6"));
}

TEST_F(DiaItemsTest, APriceIsTheStoresTextAsItStandsElseTheTablePriceInYen) {
    StoreKnows({
        {StoreId("002"), "JP¥ 480"},
        {StoreId("000"), "US$2.99"},
        {"jp.orVell.game.salvora.aoveth.product.003", "¥999"},  // the table's spelling: not the store's product
        {StoreId("005"), ""},                                   // described without a price
    });
    DiaItems* shop = Open();
    ASSERT_NE(shop, nullptr);
    struct Case {
        const char* row;
        const char* price;
    };
    // Rows 7 and 2 have a store text and show it unchanged, currency sign included. Row 3 falls
    // back to ¥840 because the id given for it differs in letter case, and row 5 falls back to
    // ¥3,000 because its price is empty. Rows 1, 4 and 6 were not described at all.
    const Case cases[] = {
        {"7", "US$2.99"}, {"1", "¥120"}, {"2", "JP¥ 480"}, {"3", "¥840"}, {"4", "¥2,000"}, {"5", "¥3,000"}, {"6", "¥6,000"},
    };
    for (const Case& c : cases) {
        // Looked up by name, so the case order need not follow the order on screen.
        DiaItemRow* row = Row(*shop, c.row);
        ASSERT_NE(row, nullptr) << c.row;
        EXPECT_EQ(row->txtPriceValue->text(), c.price) << "pack " << c.row;
    }
}

TEST_F(DiaItemsTest, TappingAPackConfirmsAndBuysItUnderTheStoresProductId) {
    StoreKnows({{StoreId("001"), "¥120"}});
    DiaItems* shop = Open();
    ASSERT_NE(shop, nullptr);
    // Drops the sounds made so far, so the count below covers the tap alone.
    ClearSounds();
    Tap(Row(*shop, "7"));  // through the pointer, as a player taps
    Step();
    // Looks anywhere in the record, since the store may have had other calls before the purchase.
    EXPECT_THAT(store->calls, testing::Contains("purchase " + StoreId("000")));
    EXPECT_EQ(Count(Sounds(), SE::System_OK), 1);
    ASSERT_EQ(Dialogs().size(), 1u);  // the purchase's please-wait dialog
    EXPECT_EQ(Dialogs().front()->txtTitle->text(), Text(Key::PleaseWait));

    // Every pack goes to the store under its own id, each after its confirming sound.
    const char* digits[] = {"000", "001", "002", "003", "004", "005", "006"};
    // Rows come in list order 7, 1, 2 to 6, which lines up with 000, 001, 002 to 006; index i
    // therefore pairs a row with its own id.
    const std::vector<DiaItemRow*> rows = Rows(*shop);
    ASSERT_EQ(rows.size(), std::size(digits));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ClearSounds();
        // Calls the row's handler directly, without pointer input; the tap above has already
        // covered that path.
        rows[i]->OnClickDone();
        // The purchase has to be the newest call, made within the handler itself, as no frame has
        // run yet.
        EXPECT_EQ(store->calls.back(), "purchase " + StoreId(digits[i])) << "row " << i;
        Step(Frames(0.1));  // the sound starts on the next frame; its short clip ends before the next tap
        EXPECT_EQ(Count(Sounds(), SE::System_OK), 1) << "row " << i;
    }
}

TEST_F(DiaItemsTest, TheDiaAtHandShowsWhenOpenedAndFollowsAGrantWhileOpen) {
    StoreKnows({{StoreId("001"), "¥120"}});
    for (const auto& [language, opened, granted] :
         {std::tuple{uitest::Language::Japanase, "所持数 1,234 個", "所持数 1,242 個"},
          std::tuple{uitest::Language::English, "1,234 at hand.", "1,242 at hand."}}) {
        testsupport::ScopedLanguage scoped(language);
        // Put back to 1234 in each round, since the grant below raises the saved amount.
        SystemManager::SaveData().Dia = 1234;
        DiaItems* shop = Open();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->txtDiaValue->text(), opened);
        // 1234 + 8 = 1242. The label is read again after one frame, without reopening the shop.
        SystemManager::SaveData().AddDia(8);  // a pack granted while the shop is open
        Step();
        EXPECT_EQ(shop->txtDiaValue->text(), granted);
        DefaultUI::CloseMenus();
        Step();
    }
}

TEST_F(DiaItemsTest, AStoreWithoutProductsIsToldInEveryLanguageAndOKClosesTheShop) {
    // One Japanese text is expected under all three languages, so it is written out here and not
    // looked up by key.
    const std::string message =
        "商品リストが正しく取得されていません。\n端末にアカウント情報が紐付いていない\n場合があります。"
        "設定->アカウントで\n確認後再度アプリを起動してください。";
    for (auto language : {uitest::Language::Japanase, uitest::Language::English, uitest::Language::ChineseSimplified}) {
        testsupport::ScopedLanguage scoped(language);
        // No StoreKnows call comes before this, which leaves the store without products.
        DiaItems* shop = Open();
        ASSERT_NE(shop, nullptr);
        // The list is still built, at the table's prices.
        ASSERT_EQ(Rows(*shop).size(), 7u);
        EXPECT_EQ(Row(*shop, "4")->txtPriceValue->text(), "¥2,000");
        // Exactly one notice is expected; a second one would remain after the press below.
        ASSERT_EQ(Dialogs().size(), 1u);
        DefaultDialog* notice = Dialogs().front();
        EXPECT_EQ(notice->dialogStyle, DialogStyle::OK);
        EXPECT_EQ(notice->txtTitle->text(), message);
        notice->btnYes->Press();
        // Gives the dialog and the shop behind it 30 frames to close.
        Step(30);
        EXPECT_TRUE(Dialogs().empty());
        // OK has to take the shop away too: its open tag is cleared, no menu counts as open and
        // the footer is active again.
        EXPECT_FALSE(ui::OpenMenuTag::IsOpen(ui::MenuClass::DiaItems));
        EXPECT_FALSE(DefaultUI::IsOpenMenus());
        EXPECT_TRUE(DefaultUI::Footer()->gameObject()->activeSelf());
    }
}

TEST_F(DiaItemsTest, AStoreWithProductsOpensWithoutANotice) {
    StoreKnows({{StoreId("003"), "¥840"}});
    ASSERT_NE(Open(), nullptr);
    // Waits a few frames, so a notice that came late would be caught as well.
    Step(5);
    EXPECT_TRUE(Dialogs().empty());
}

}  // namespace
}  // namespace diatest
