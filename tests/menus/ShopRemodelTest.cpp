// The shop remodel: the rows by grade, the next grade's purchase at the exact limits,
// grade 2 with its card, thread and dialog, grade 3's dialogue, grade 4 and the birthday.
#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "menus/shop/ShopItems.h"
#include "tables/sheets/Products.h"
#include "tables/sheets/Shops.h"
#include "ui/message/MessageBox.h"

namespace {

using namespace menustest;

// Grades start at 1 and follow the row order, so grade 4 is read from index 3. An id outside the
// table throws.
const Tabula::ShopsRow& Shop(int id) { return Tabula::Shops::Instance().Rows.at(std::size_t(id - 1)); }

// Upgrade and Buy split a purchase at its dialog: Upgrade stops with the remodel dialog open,
// which lets a test see what the grade brings by itself, and Buy goes on to answer Yes.
class ShopRemodelTest : public MenusTest {
protected:
    ShopItems* Open() {
        DefaultUI::ShowShop();
        Step();
        return menus::OpenMenu<ShopItems>();
    }
    ShopItemRow* Row(ShopItems* menu, int id) {
        // A purchase changes the rows, and replaced ones may linger until destroyed; those are
        // passed over, so the row returned is the current one.
        for (auto* row : menu->contentsParent->GetComponentsInChildren<ShopItemRow>())
            if (row->shop() && row->shop()->_ShopID == id && !row->gameObject()->IsDestroyPending()) return row;
        return nullptr;
    }
    // Buys the grade through the panel, leaving the remodel dialog up.
    void Upgrade(ShopItems* menu, int id) {
        menu->ShopRowSelected(Shop(id));
        // OnClickUpgrade is called directly below and would not notice a greyed button, so its
        // state is asserted first. A failed assertion leaves only this helper, and the calling
        // test goes on.
        ASSERT_TRUE(menu->shopItemDetail->btnUpgrade->interactable);
        // Cleared after the panel is open, so the journal starts with the purchase's own entries.
        journal.clear();
        menu->shopItemDetail->OnClickUpgrade();
        ASSERT_EQ(LastDialogText(), uitest::Text(uitest::Key::MessageShopRemodeled));
    }
    // ...and answers it.
    void Buy(ShopItems* menu, int id) {
        Upgrade(menu, id);
        // Takes about 1.1 s: 0.6 for the dialog to finish opening and 0.5 after the press. What
        // follows the dialog has begun by the time this returns.
        AnswerDialog();
    }
    // The state has to match as well: a card already seen does not count when a new one is asked
    // for.
    static bool HasCard(int id, Utilities::IllustState state) {
        const auto& illusts = Save().UnlockIllusts;
        return std::any_of(illusts.begin(), illusts.end(),
                           [&](const UnlockIllust& u) { return u.IllustID == id && u.Status == state; });
    }
    static bool HasEventThread(int id) {
        const auto& items = Save().LineData.Items;
        // Looks for an unread thread whose value is the card's id, which is how a thread is tied
        // to its card.
        return std::any_of(items.begin(), items.end(),
                           [&](const LineItem& i) { return i.EventType == "Event" && i.EventValue == id && i.IsNew; });
    }
    void ReadyForGradeTwo() {
        // Both limits are met with nothing to spare, so the purchase leaves 0 and a check asking
        // for more than the limit would refuse it.
        Save().AddAppealPoint(100);  // level 2 exactly
        Save().Money = Shop(2)._Cost;
    }
};

TEST_F(ShopRemodelTest, RowsMarkTheCurrentGradeOfferTheNextAndHideTheRest) {
    // The save starts at grade 1: row 1 is marked open, row 2 is the one to tap, and rows 3 and 4
    // are dark with their figures hidden. A null table means those two texts are not compared for
    // the row.
    struct Expect { int id; bool open, tappable, dark, fullBlack; const char* table; };
    const Expect rows[] = {{1, true, false, false, false, nullptr},
                           {2, false, true, false, false, nullptr},
                           {3, false, false, true, false, "???"},
                           {4, false, false, true, false, "???"}};
    auto* menu = Open();
    for (const Expect& e : rows) {
        SCOPED_TRACE(e.id);
        auto* row = Row(menu, e.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->txtOpen->gameObject()->activeSelf(), e.open);
        EXPECT_EQ(row->button->interactable, e.tappable);
        EXPECT_EQ(row->imgBlack->gameObject()->activeSelf(), e.dark);
        EXPECT_EQ(row->imgQuestion->gameObject()->activeSelf(), e.dark);
        // The grade's name is shown even on dark rows; only the table count and the cost are
        // masked.
        EXPECT_EQ(row->txtRank->text(), Shop(e.id)._Name);
        if (e.table) {
            EXPECT_EQ(row->txtTableCount->text(), e.table);
            EXPECT_EQ(row->txtUpgradeCost->text(), e.table);
        }
    }
    // The grade already owned names neither a required level nor a cost.
    EXPECT_EQ(Row(menu, 1)->txtAppealLevel->text(), "");
    EXPECT_EQ(Row(menu, 1)->txtUpgradeCost->text(), "");

    // The grade-2 panel stays grey until both the level and the money suffice.
    menu->ShopRowSelected(Shop(2));
    auto* button = menu->shopItemDetail->btnUpgrade;
    EXPECT_FALSE(button->interactable);
    // The money is now enough but the level is still 1, so the button must stay off. The 100
    // points below supply level 2.
    Save().Money = Shop(2)._Cost;
    Step();
    EXPECT_FALSE(button->interactable) << "level 1";
    Save().AddAppealPoint(100);
    Save().Money += 1;
    Step();
    EXPECT_TRUE(button->interactable);
}

TEST_F(ShopRemodelTest, GradeTwoAtTheExactLimitsUnlocksTheKimonoCardWithItsThreadAndNotice) {
    ReadyForGradeTwo();
    auto* menu = Open();
    // Read before buying, since the new thread must raise the count by exactly one whatever it
    // was.
    const auto badgeThreads = Save().LineData.BadgeCount();
    Buy(menu, 2);
    EXPECT_EQ(Save().ShopID, 2);
    EXPECT_EQ(Save().Money, 0);
    // The doubled floor update writes the grade it finds in the save, so "stage 2" shows that the
    // grade was stored before the floor was told. The header comes after it.
    EXPECT_EQ(journal, (std::vector<std::string>{"stage 2", "header"}));
    EXPECT_FALSE(menu->shopItemDetail->gameObject()->activeSelf());
    // All marks move on by one: 2 is open, 3 can be tapped, and 1, now behind, is blacked out.
    EXPECT_TRUE(Row(menu, 2)->txtOpen->gameObject()->activeSelf());
    EXPECT_TRUE(Row(menu, 3)->button->interactable);
    EXPECT_TRUE(Row(menu, 1)->imgFullBlack->gameObject()->activeSelf());
    EXPECT_TRUE(HasCard(19, Utilities::IllustState::New));
    ASSERT_FALSE(Save().LineData.Items.empty());
    EXPECT_EQ(Save().LineData.Items.back().EventType, "Event");
    EXPECT_EQ(Save().LineData.Items.back().EventValue, 19);
    EXPECT_EQ(Save().LineData.BadgeCount(), badgeThreads + 1);
    // Answering the remodel dialog brings up a second one that tells of the new card.
    EXPECT_EQ(LastDialogText(), uitest::Text(uitest::Key::OpenAlbumScreen));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "badge"), 0) << "the chat badge is left alone";
}

// The grade brings its card and thread with it: leaving the remodel dialog unanswered
// (the back key closes the menus under it, or the game quits) loses neither.
TEST_F(ShopRemodelTest, TheKimonoCardAndThreadComeWithTheGradeNotWithTheDialog) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "back key");
        // Both cases share one save, so the second must not start with the grade, card and thread
        // of the first.
        Save().Initalize();
        ReadyForGradeTwo();
        auto* menu = Open();
        Upgrade(menu, 2);
        EXPECT_EQ(journal, (std::vector<std::string>{"stage 2", "header"})) << "the floor has the new table at once";
        if (quit) {
            // Writing and then loading again makes the checks below read what was stored, not what
            // was still in memory.
            SystemManager::SetSaveData();  // what a quit writes
            SystemManager::LoadingSaveData();
        } else {
            PressBack();
            Step(2);
            ASSERT_EQ(menus::OpenMenu<ShopItems>(), nullptr) << "the back key closed the menu";
            // The dialog is not part of the menu: it outlives the menu under it, and its answer
            // must work without that menu.
            ASSERT_EQ(LastDialogText(), uitest::Text(uitest::Key::MessageShopRemodeled)) << "the dialog stands";
        }
        EXPECT_EQ(Save().ShopID, 2);
        EXPECT_EQ(Save().Money, 0);
        EXPECT_TRUE(HasCard(19, Utilities::IllustState::New));
        EXPECT_TRUE(HasEventThread(19));
        if (!quit) {
            // Its Yes still tells of the card, though the menu is gone.
            AnswerDialog();
            EXPECT_EQ(LastDialogText(), uitest::Text(uitest::Key::OpenAlbumScreen));
            // The second dialog is answered too, so none is left standing when the next case looks
            // for the newest one.
            AnswerDialog();
        }
        DefaultUI::CloseMenus();
        Step(2);
    }
}

TEST_F(ShopRemodelTest, GradeThreeRunsTheWaitersDialogueWithNoMenuCountedOpen) {
    // Grade 2 with level 5 and the exact cost allows the step to grade 3.
    Save().ShopID = 2;
    Save().AddAppealPoint(10'000);  // level 5
    Save().Money = Shop(3)._Cost;
    auto* menu = Open();
    Buy(menu, 3);
    auto* box = DefaultUI::Instance()->messageBox.Get();
    // While the waiter speaks, the menus count as closed although the remodel menu was not closed
    // by the test. The count returns only after the last message.
    EXPECT_FALSE(DefaultUI::IsOpenMenus());
    // The waiter's three texts arrive joined in one message, so one closing ends his part.
    EXPECT_EQ(box->messageText(), uitest::Text(uitest::Key::MessageWaiterToBoss1) + uitest::Text(uitest::Key::MessageWaiterToBoss2) +
                                      uitest::Text(uitest::Key::MessageWaiterToBoss3));
    const auto closeMessage = [&] {
        // One press completes the typing and the next closes the box. The loop stops once the box
        // is gone, and the limit of three keeps a box that will not close from hanging the test.
        for (int i = 0; i < 3 && box->gameObject()->activeInHierarchy(); ++i) {
            Step(Frames(0.3));
            box->OnClickNext();  // completes the typing, then closes
        }
    };
    closeMessage();
    // The reply does not come at once after the first message closes, so frames run until it
    // appears, for at most two seconds.
    ASSERT_TRUE(runtime.StepUntil([&] { return box->messageText() == uitest::Text(uitest::Key::MessageBossToWaiter1); }, Frames(2)));
    EXPECT_FALSE(DefaultUI::IsOpenMenus());
    closeMessage();
    Step(Frames(1));
    EXPECT_TRUE(DefaultUI::IsOpenMenus());
}

TEST_F(ShopRemodelTest, TheTopGradeOffersNothingAndBuyingItCanBringTheBirthday) {
    Save().ShopID = 3;
    // Level, card 20 and every product are in place beforehand, so grade 4 is the last thing the
    // birthday waits for.
    Save().AddAppealPoint(15'284'000);
    Save().UnlockIllusts.push_back({20, Utilities::IllustState::New});
    Save().ProductLevels.clear();
    for (const auto& p : Tabula::Products::Instance().Rows) Save().ProductLevels.push_back({p._ProductID, 1});
    Save().Money = Shop(4)._Cost;
    auto* menu = Open();
    Upgrade(menu, 4);
    // Checked before the dialog is answered, so the card and its thread cannot depend on the
    // answer.
    EXPECT_TRUE(HasCard(16, Utilities::IllustState::New)) << "the birthday's card comes with the grade";
    EXPECT_TRUE(HasEventThread(16));
    AnswerDialog();
    // The floor and the header come first, then the show, and the banner returns once the show has
    // ended.
    EXPECT_EQ(journal, (std::vector<std::string>{"stage 4", "header", "special 16", "banner on"}));
    for (int id = 1; id <= 4; ++id) EXPECT_FALSE(Row(menu, id)->button->interactable) << id;
    for (int id = 1; id <= 3; ++id) EXPECT_TRUE(Row(menu, id)->imgFullBlack->gameObject()->activeSelf()) << id;

    // A grade that is not the next one, or not paid for, is never bought.
    Save().Money = 1'000'000'000;
    // Grade 2 lies behind grade 4 and the money would suffice, so only the rule that the next
    // grade alone can be bought refuses it. Without it the shop would fall back to grade 2.
    menu->ShopSelected(Shop(2));
    EXPECT_EQ(Save().ShopID, 4);
    EXPECT_EQ(Save().Money, 1'000'000'000);
}

}  // namespace
