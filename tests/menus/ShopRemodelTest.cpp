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

const Tabula::ShopsRow& Shop(int id) { return Tabula::Shops::Instance().Rows.at(std::size_t(id - 1)); }

class ShopRemodelTest : public MenusTest {
protected:
    ShopItems* Open() {
        DefaultUI::ShowShop();
        Step();
        return menus::OpenMenu<ShopItems>();
    }
    ShopItemRow* Row(ShopItems* menu, int id) {
        for (auto* row : menu->contentsParent->GetComponentsInChildren<ShopItemRow>())
            if (row->shop() && row->shop()->_ShopID == id && !row->gameObject()->IsDestroyPending()) return row;
        return nullptr;
    }
    // Buys the grade through the panel and answers the remodel dialog.
    void Buy(ShopItems* menu, int id) {
        menu->ShopRowSelected(Shop(id));
        ASSERT_TRUE(menu->shopItemDetail->btnUpgrade->interactable);
        menu->shopItemDetail->OnClickUpgrade();
        ASSERT_EQ(LastDialogText(), uitest::Text(uitest::Key::MessageShopRemodeled));
        journal.clear();
        AnswerDialog();
    }
};

TEST_F(ShopRemodelTest, RowsMarkTheCurrentGradeOfferTheNextAndHideTheRest) {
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
        EXPECT_EQ(row->txtRank->text(), Shop(e.id)._Name);
        if (e.table) {
            EXPECT_EQ(row->txtTableCount->text(), e.table);
            EXPECT_EQ(row->txtUpgradeCost->text(), e.table);
        }
    }
    EXPECT_EQ(Row(menu, 1)->txtAppealLevel->text(), "");
    EXPECT_EQ(Row(menu, 1)->txtUpgradeCost->text(), "");

    // The grade-2 panel stays grey until both the level and the money suffice.
    menu->ShopRowSelected(Shop(2));
    auto* button = menu->shopItemDetail->btnUpgrade;
    EXPECT_FALSE(button->interactable);
    Save().Money = Shop(2)._Cost;
    Step();
    EXPECT_FALSE(button->interactable) << "level 1";
    Save().AddAppealPoint(100);
    Save().Money += 1;
    Step();
    EXPECT_TRUE(button->interactable);
}

TEST_F(ShopRemodelTest, GradeTwoAtTheExactLimitsUnlocksTheKimonoCardWithItsThreadAndNotice) {
    Save().AddAppealPoint(100);  // level 2 exactly
    Save().Money = Shop(2)._Cost;
    auto* menu = Open();
    const auto badgeThreads = Save().LineData.BadgeCount();
    Buy(menu, 2);
    EXPECT_EQ(Save().ShopID, 2);
    EXPECT_EQ(Save().Money, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"stage 2", "header"}));
    EXPECT_FALSE(menu->shopItemDetail->gameObject()->activeSelf());
    EXPECT_TRUE(Row(menu, 2)->txtOpen->gameObject()->activeSelf());
    EXPECT_TRUE(Row(menu, 3)->button->interactable);
    EXPECT_TRUE(Row(menu, 1)->imgFullBlack->gameObject()->activeSelf());
    const auto& illusts = Save().UnlockIllusts;
    EXPECT_NE(std::find_if(illusts.begin(), illusts.end(),
                           [](const UnlockIllust& u) { return u.IllustID == 19 && u.Status == Utilities::IllustState::New; }),
              illusts.end());
    ASSERT_FALSE(Save().LineData.Items.empty());
    EXPECT_EQ(Save().LineData.Items.back().EventType, "Event");
    EXPECT_EQ(Save().LineData.Items.back().EventValue, 19);
    EXPECT_EQ(Save().LineData.BadgeCount(), badgeThreads + 1);
    EXPECT_EQ(LastDialogText(), uitest::Text(uitest::Key::OpenAlbumScreen));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "badge"), 0) << "the chat badge is left alone";
}

TEST_F(ShopRemodelTest, GradeThreeRunsTheWaitersDialogueWithNoMenuCountedOpen) {
    Save().ShopID = 2;
    Save().AddAppealPoint(10'000);  // level 5
    Save().Money = Shop(3)._Cost;
    auto* menu = Open();
    Buy(menu, 3);
    auto* box = DefaultUI::Instance()->messageBox.Get();
    EXPECT_FALSE(DefaultUI::IsOpenMenus());
    EXPECT_EQ(box->messageText(), uitest::Text(uitest::Key::MessageWaiterToBoss1) + uitest::Text(uitest::Key::MessageWaiterToBoss2) +
                                      uitest::Text(uitest::Key::MessageWaiterToBoss3));
    const auto closeMessage = [&] {
        for (int i = 0; i < 3 && box->gameObject()->activeInHierarchy(); ++i) {
            Step(Frames(0.3));
            box->OnClickNext();  // completes the typing, then closes
        }
    };
    closeMessage();
    ASSERT_TRUE(runtime.StepUntil([&] { return box->messageText() == uitest::Text(uitest::Key::MessageBossToWaiter1); }, Frames(2)));
    EXPECT_FALSE(DefaultUI::IsOpenMenus());
    closeMessage();
    Step(Frames(1));
    EXPECT_TRUE(DefaultUI::IsOpenMenus());
}

TEST_F(ShopRemodelTest, TheTopGradeOffersNothingAndBuyingItCanBringTheBirthday) {
    Save().ShopID = 3;
    Save().AddAppealPoint(15'284'000);
    Save().UnlockIllusts.push_back({20, Utilities::IllustState::New});
    Save().ProductLevels.clear();
    for (const auto& p : Tabula::Products::Instance().Rows) Save().ProductLevels.push_back({p._ProductID, 1});
    Save().Money = Shop(4)._Cost;
    auto* menu = Open();
    Buy(menu, 4);
    EXPECT_EQ(journal, (std::vector<std::string>{"stage 4", "header", "special 16", "banner on"}));
    for (int id = 1; id <= 4; ++id) EXPECT_FALSE(Row(menu, id)->button->interactable) << id;
    for (int id = 1; id <= 3; ++id) EXPECT_TRUE(Row(menu, id)->imgFullBlack->gameObject()->activeSelf()) << id;

    // A grade that is not the next one, or not paid for, is never bought.
    Save().Money = 1'000'000'000;
    menu->ShopSelected(Shop(2));
    EXPECT_EQ(Save().ShopID, 4);
    EXPECT_EQ(Save().Money, 1'000'000'000);
}

}  // namespace
