// The product menu: cells by stock state, stocking and rank-up with the refill, the top
// rank, the buy button following money and grade, the customer announcement, the
// birthday, and a refill that falls due after the menu is gone.
#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "core/Utilities/ExtendObject.h"
#include "core/Utilities/TextFormat.h"
#include "menus/product/ProductMenuItems.h"
#include "tables/sheets/Customers.h"
#include "tables/sheets/Products.h"
#include "support/ScopedLanguage.h"
#include "ui/message/MessageBox.h"

namespace {

using namespace menustest;
using Utilities::ExtendObject;
using Utilities::TextFormat::Amount;

// Product ids start at 1 and follow the table's row order, so id 24 is read from index 23. An id
// of 0 or one past the last row makes at() throw instead of reading a wrong row.
const Tabula::ProductsRow& Product(int id) { return Tabula::Products::Instance().Rows.at(std::size_t(id - 1)); }

// Puts products into the save directly, with no money taken and no menu told. An open menu shows
// the change only once it reads the save again.
void Stock(std::vector<int> ids, int rank = 1) {
    for (int id : ids) {
        auto& levels = SystemManager::SaveData().ProductLevels;
        // Any earlier entry goes first, so a product has one entry and the new rank replaces the
        // old one. Stocking product 1 at rank 1 and then at 29 leaves a single entry at 29.
        std::erase_if(levels, [id](const ProductLevel& p) { return p.ProductID == id; });
        levels.push_back({id, rank});
    }
}

// The tests drive the real menu in two ways: Tap goes through the input as a player would, while
// direct calls to the detail panel's methods get past a greyed button and so test the checks
// inside the purchase itself.
class ProductMenuTest : public MenusTest {
protected:
    ProductMenuTest() { Save().ProductLevels.clear(); }  // nothing stocked yet
    // Returns null when no product menu is open after the frame, so callers that do not assert on
    // it rely on the opening having worked.
    ProductMenuItems* Open() {
        DefaultUI::ShowProductMenu();
        Step();
        return menus::OpenMenu<ProductMenuItems>();
    }
    ProductMenuItemsRow* Cell(ProductMenuItems* menu, int id) {
        // Rebuilding the list can leave the old rows under the parent until they are destroyed.
        // Skipping those pending destruction keeps a test from reading the rank of a replaced
        // cell.
        for (auto* row : menu->contentsParent->GetComponentsInChildren<ProductMenuItemsRow>())
            if (row->Product() && row->Product()->_ProductID == id && !row->gameObject()->IsDestroyPending()) return row;
        return nullptr;
    }
    static std::string Yen() { return uitest::Text(uitest::Key::Yen); }
};

// Product 1 is a drink not in stock, 2 a drink at rank 7 and 16 a food not in stock, so both
// picture kinds and both stock states are covered.
TEST_F(ProductMenuTest, CellsShowStockRankAndPriceOnlyForStockedProducts) {
    Stock({2}, 7);
    auto* menu = Open();
    ASSERT_NE(menu, nullptr);
    // Each product in the table has a cell, stocked or not; what is not stocked is masked, not
    // left out.
    EXPECT_EQ(menu->contentsParent->childCount(), Tabula::Products::Instance().Rows.size());
    EXPECT_EQ(menu->txtMoney->text(), uitest::Text(uitest::Key::MoneyAtHand) + "  0" + Yen());

    struct Case { int id; bool stocked; bool drink; };
    for (const Case c : {Case{1, false, true}, Case{2, true, true}, Case{16, false, false}}) {
        SCOPED_TRACE(c.id);
        auto* cell = Cell(menu, c.id);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->imgDrinkProduct->gameObject()->activeSelf(), c.drink);
        EXPECT_EQ(cell->imgFoodProduct->gameObject()->activeSelf(), !c.drink);
        // Drink and food have separate pictures and shadows, so the shadow to look at depends on
        // the kind. It is on exactly when the product is not stocked.
        auto* shadow = c.drink ? cell->imgDrinkProductShadow : cell->imgFoodProductShadow;
        EXPECT_EQ(shadow->gameObject()->activeSelf(), !c.stocked);
        EXPECT_EQ(cell->txtName->text(), c.stocked ? Product(c.id)._Name : "???");
        EXPECT_EQ(cell->txtLevel->gameObject()->activeSelf(), c.stocked);
        // The selling price is worked out from the rank in the save, here 7 for product 2. The
        // unknown price uses full-width question marks, unlike the plain ones of the unknown name.
        EXPECT_EQ(cell->txtPrice->text(), c.stocked ? Amount(ExtendObject::GetCurrentSellingPrice(Product(c.id))) + Yen() : "？？？");
    }
    EXPECT_EQ(Cell(menu, 2)->txtLevel->text(), "Rank 7");
}

TEST_F(ProductMenuTest, StockingCelebratesThenRefillsWithTheNextRank) {
    // Read before the purchase, because the price depends on the current rank. With price + 5 in
    // hand, exactly 5 must remain afterwards.
    const std::int64_t price = ExtendObject::GetCurrentPurchasePrice(Product(1));
    Save().Money = price + 5;
    auto* menu = Open();
    Tap(Cell(menu, 1));
    auto* detail = menu->menuDetail;
    ASSERT_TRUE(detail->gameObject()->activeSelf());
    EXPECT_EQ(detail->txtStatus->text(), uitest::Text(uitest::Key::NotInStock));
    EXPECT_TRUE(detail->txtShopLevel->gameObject()->activeSelf());
    ASSERT_TRUE(detail->btnPurchase->IsInteractable());
    // This frame lets whatever the tap on the cell played be recorded before the clearing, so that
    // the later list holds the purchase's two sounds alone.
    Step();
    ClearSounds();
    journal.clear();

    Tap(detail->btnPurchase);
    // The money, the rank and the celebration come with the tap itself. Only the refill of the
    // panel with the next rank's figures waits.
    EXPECT_EQ(Save().Money, 5);
    EXPECT_EQ(ExtendObject::GetCurrentLevel(Product(1)), 1);
    EXPECT_EQ(detail->txtStatus->text(), uitest::Text(uitest::Key::GoodsArriving));
    EXPECT_TRUE(detail->animationStars->activeSelf());
    EXPECT_FALSE(detail->imgDrinkProductShadow->gameObject()->activeSelf());
    EXPECT_EQ(detail->txtRank->text(), "Rank 1");
    EXPECT_TRUE(detail->txtRank->gameObject()->activeSelf());
    EXPECT_FALSE(detail->btnPurchase->interactable);
    // A single header update and nothing else: an ordinary purchase starts neither a special show
    // nor a tutorial step.
    EXPECT_EQ(journal, std::vector<std::string>{"header"});
    Step();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{SE::System_OK, SE::Level_Up}));

    // Money arriving during the celebration does not light the button early.
    Save().Money += 1'000'000;
    // The refill falls between these two waits. At about 0.4 s the button is still off, and by
    // about 0.6 s the stars are gone and the button is lit, which is why other tests wait 0.6 s
    // after buying.
    Step(Frames(0.4));
    EXPECT_FALSE(detail->btnPurchase->interactable);
    Step(Frames(0.2));
    EXPECT_FALSE(detail->animationStars->activeSelf());
    EXPECT_EQ(detail->txtSellingRank->text(), "Rank 1");
    // The same call as at the start now gives the price of going from rank 1 to rank 2, since the
    // save already holds rank 1.
    EXPECT_EQ(detail->txtPurchasePriceValue->text(), Amount(ExtendObject::GetCurrentPurchasePrice(Product(1))) + Yen());
    EXPECT_TRUE(detail->btnPurchase->interactable);

    // Closing after a purchase rebuilds the list with the new rank.
    detail->OnClickClose();
    Step();
    EXPECT_EQ(Cell(menu, 1)->txtLevel->text(), "Rank 1");
}

TEST_F(ProductMenuTest, RankTwentyNineBuysTheTopRankAndTheTopRankOffersNothing) {
    Stock({1}, 29);
    // Exactly the price of the step from 29 to 30, so the purchase must leave 0.
    Save().Money = ExtendObject::GetCurrentPurchasePrice(Product(1));
    auto* menu = Open();
    menu->ShowPoductMenuDetail(Product(1));
    auto* detail = menu->menuDetail;
    detail->OnClickPurchars();
    EXPECT_EQ(Save().Money, 0);
    Step(Frames(0.6));
    EXPECT_EQ(ExtendObject::GetCurrentLevel(Product(1)), 30);
    // At the top rank the block of prices gives way to a message, as there is no next rank to
    // describe.
    EXPECT_FALSE(detail->vLayoutGroup->gameObject()->activeSelf());
    EXPECT_TRUE(detail->txtMaxRankMessage->gameObject()->activeSelf());
    EXPECT_EQ(detail->txtRank->text(), "Rank 30");
    // Searches for the amount alone, so the wording around it may change. The price is computed
    // after the purchase and is therefore that of rank 30.
    EXPECT_NE(detail->txtMaxRankMessage->text().find(Amount(ExtendObject::GetCurrentSellingPrice(Product(1)))), std::string::npos);

    // A rank 31 does not exist: even a direct call changes nothing.
    Save().Money = 1'000'000'000;
    detail->OnClickPurchars();
    EXPECT_EQ(ExtendObject::GetCurrentLevel(Product(1)), 30);
    EXPECT_EQ(Save().Money, 1'000'000'000);
}

// Money and grade are tested apart: first ten times the price with too low a grade, then a product
// the grade allows with the money one short, exact, and one short again.
TEST_F(ProductMenuTest, BuyButtonFollowsMoneyAndShopGradeAndNeverBuysOnCredit) {
    const auto& product = Product(24);  // needs a higher grade
    // Guards the choice of product: if the table gave 24 a grade of 1, the refusal below would no
    // longer be about the grade.
    ASSERT_GT(product._ShopLevel, 1);
    const std::int64_t price = ExtendObject::GetCurrentPurchasePrice(product);
    Save().Money = price * 10;
    auto* menu = Open();
    menu->ShowPoductMenuDetail(product);
    auto* detail = menu->menuDetail;
    EXPECT_FALSE(detail->btnPurchase->interactable) << "grade too low";
    EXPECT_EQ(detail->txtShopLevel->text(),
              uitest::Text(uitest::Key::RequiredShopLevel) + " : " + std::to_string(product._ShopLevel));
    // The direct call passes by the greyed button, so the purchase has to refuse the grade by
    // itself.
    detail->OnClickPurchars();
    EXPECT_EQ(Save().Money, price * 10);

    menu->ShowPoductMenuDetail(Product(1));
    const std::int64_t first = ExtendObject::GetCurrentPurchasePrice(Product(1));
    // The open panel follows the save from frame to frame: one below the price greys the button,
    // and the exact price lights it again without reopening the panel.
    Save().Money = first - 1;
    Step();
    EXPECT_FALSE(detail->btnPurchase->interactable);
    Save().Money = first;  // a reward while the panel is open
    Step();
    EXPECT_TRUE(detail->btnPurchase->interactable);
    // No frame passes between this change and the call, so the button is still lit from the last
    // one. The purchase must compare the money again, or it would leave -1.
    Save().Money = first - 1;  // spent elsewhere in the same frame as the tap
    detail->OnClickPurchars();
    EXPECT_EQ(Save().Money, first - 1);
    EXPECT_EQ(ExtendObject::GetCurrentLevel(Product(1)), 0);
}

TEST_F(ProductMenuTest, EachNewlyAvailableCustomerIsAnnouncedOnceAcrossChecks) {
    // The joining of the names depends on the language. English puts a comma between them; the
    // Japanese form has its own test below.
    testsupport::ScopedLanguage english(uitest::Language::English);
    Stock({1, 2, 3, 4, 6});  // customer 3 can come
    // Ample money and a raised grade keep both purchase checks out of the way, so that only the
    // stock decides who can come.
    Save().Money = 100'000'000;
    Save().ShopID = 2;
    auto* menu = Open();
    auto* detail = menu->menuDetail;
    auto* box = DefaultUI::Instance()->messageBox.Get();
    const auto name = [](int id) { return TabulaStringLocalize::Name(Tabula::Customers::Instance().Rows.at(std::size_t(id - 1))); };

    menu->ShowPoductMenuDetail(Product(16));  // the first check only remembers
    EXPECT_EQ(box->messageText(), "");
    // Product 16 lets two customers in at once, and they share one message in table order.
    // Customer 3, remembered by the check before, is not named.
    detail->OnClickPurchars();               // customers 1 and 2 can come now
    Step(Frames(0.6));
    EXPECT_EQ(box->messageText(), "「" + name(1) + "」,「" + name(2) + "」" + uitest::Text(uitest::Key::ComeToTheStore));

    menu->ShowPoductMenuDetail(Product(5));  // nobody new
    detail->OnClickPurchars();
    Step(Frames(0.6));
    // Stocked straight into the save, so no purchase runs and nothing is announced here. The
    // purchase of product 7 then completes what customer 5 needs.
    Stock({18, 19});
    menu->ShowPoductMenuDetail(Product(7));  // customer 5
    detail->OnClickPurchars();
    Step(Frames(0.6));
    EXPECT_EQ(box->messageText(), "「" + name(5) + "」" + uitest::Text(uitest::Key::ComeToTheStore));
    std::vector<int> remembered;
    // Customer 3 is in the list although no message named them, and no id appears twice although
    // several checks ran.
    for (const auto* c : detail->releasedCustomers) remembered.push_back(c->_CustomerID);
    EXPECT_EQ(remembered, (std::vector<int>{1, 2, 3, 5}));
}

TEST_F(ProductMenuTest, JapaneseAnnouncementDropsTheLastJoiningWord) {
    const auto& customers = Tabula::Customers::Instance().Rows;
    // Called without a menu, since the text depends only on the rows and the language. Each name
    // brings the same joining word, so two names would end in a spare one, which has to be cut
    // before the closing phrase.
    EXPECT_EQ(ProductMenuDetail::ReleaseMessage({&customers[0], &customers[1]}),
              "「" + TabulaStringLocalize::Name(customers[0]) + "」様と「" + TabulaStringLocalize::Name(customers[1]) + "」様" +
                  uitest::Text(uitest::Key::ComeToTheStore));
}

TEST_F(ProductMenuTest, StockingTheLastProductForTheBirthdayShowsItBeforeTheRefill) {
    // Everything the birthday needs except product 24: the level, the grade, card 20 for customer
    // 10, and all other products at rank 1.
    Save().AppealLevel = 10;
    Save().ShopID = 4;
    Save().UnlockIllusts.push_back({20, Utilities::IllustState::New});  // customer 10 can come
    for (const auto& p : Tabula::Products::Instance().Rows)
        if (p._ProductID != 24) Stock({p._ProductID});
    Save().Money = ExtendObject::GetCurrentPurchasePrice(Product(24));
    auto* menu = Open();
    menu->ShowPoductMenuDetail(Product(24));
    journal.clear();
    menu->menuDetail->OnClickPurchars();
    // The show begins inside the purchase call, after the header and before any frame has passed.
    EXPECT_EQ(journal, (std::vector<std::string>{"header", "special 16"}));
    EXPECT_TRUE(menu->menuDetail->animationStars->activeSelf()) << "the refill waits for the show";
    // The doubled show finishes a frame after it starts. Two frames are therefore enough for the
    // banner and the refill, far less than the usual celebration takes, so the refill follows the
    // end of the show here.
    Step(2);
    EXPECT_EQ(journal.back(), "banner on");
    EXPECT_FALSE(menu->menuDetail->animationStars->activeSelf());
}

TEST_F(ProductMenuTest, ARefillDueAfterTheMenuClosedIsDropped) {
    Save().Money = 1'000'000;
    auto* menu = Open();
    menu->ShowPoductMenuDetail(Product(1));
    menu->menuDetail->OnClickPurchars();
    DefaultUI::CloseMenus();
    // Longer than the 0.6 s in which a refill comes, so its moment passes with the panel already
    // gone. The rank stays bought, because it was saved at the click.
    Step(Frames(0.7));
    EXPECT_EQ(menus::OpenMenu<ProductMenuItems>(), nullptr);
    EXPECT_FALSE(DefaultUI::IsOpenMenus());
    EXPECT_EQ(ExtendObject::GetCurrentLevel(Product(1)), 1);
}

// The two tutorial scenes of the menu: the panel stands in the spotlight, its close
// button hidden, until the purchase that completes the step moves the tutorial on.
TEST_F(ProductMenuTest, TutorialStepsHoldThePanelUntilTheirPurchaseIsMade) {
    using Scene = TutorialManager::Scene;
    // The stock counts include the purchase: {1, 2} plus 3 makes three products and stays, {1, 2,
    // 16} plus 3 makes four and moves on. In the upgrade scene, raising product 2 changes nothing,
    // while raising product 1 completes the step.
    struct Case { Scene scene; std::vector<int> stocked; int buy; Scene next; };
    const Case cases[] = {{Scene::Menu, {1, 2}, 3, Scene::Menu},          // three stocked: not yet
                          {Scene::Menu, {1, 2, 16}, 3, Scene::NextCustomer},
                          {Scene::ProductUpgrade, {1, 2, 16}, 2, Scene::ProductUpgrade},
                          {Scene::ProductUpgrade, {1, 2, 16}, 1, Scene::ProductUpgraded}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(TutorialManager::SceneName(c.scene)) + " buying " + std::to_string(c.buy));
        Save().ProductLevels.clear();
        Stock(c.stocked);
        Save().Money = 1'000'000;
        TutorialManager::SetScene(c.scene);
        auto* menu = Open();
        journal.clear();
        menu->ShowPoductMenuDetail(Product(c.buy));
        auto* detail = menu->menuDetail;
        EXPECT_FALSE(detail->btnClose->gameObject()->activeSelf());
        detail->OnClickPurchars();
        // Leaves time for the celebration and for the tutorial step that follows it before the
        // scene is read.
        Step(Frames(1.2));
        EXPECT_EQ(TutorialManager::GetScene(), c.next);
        const bool movedOn = c.next != c.scene;
        // Counted rather than compared as a whole, because the journal also holds the header
        // updates. A step that moves on must show the tutorial once, not twice.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "tutorial"), movedOn ? 1 : 0);
        // The next case opens its own menu, so this one has to be closed and destroyed first.
        DefaultUI::CloseMenus();
        Step(2);
    }
}

TEST_F(ProductMenuTest, OpeningTwiceMakesOneMenu) {
    DefaultUI::ShowProductMenu();
    // The second request comes before a frame has passed, when the first menu has only just been
    // made, and must still not add another.
    DefaultUI::ShowProductMenu();
    Step();
    EXPECT_EQ(engine::FindObjectsOfType<ProductMenuItems>().size(), 1u);
    EXPECT_TRUE(DefaultUI::IsOpenMenus());
}

}  // namespace
