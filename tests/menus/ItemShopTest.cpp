// The item shop: the meter filling level by level with a show per level, points counted
// once when a save lands in the middle, taps given back however a meter step ends, the
// top level, Dia purchases and their cards, the badge, the birthday and the tutorial.
#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "core/Utilities/TextFormat.h"
#include "core/Utilities/PrefKey.h"
#include "engine/PlayerPrefs.h"
#include "engine/widgets/Layout.h"
#include "menus/items/ShoppingItems.h"
#include "tables/sheets/Items.h"
#include "tables/sheets/Products.h"

namespace {

using namespace menustest;
using Utilities::TextFormat::Amount;

// Rows are read by position, so the helper relies on ids running from 1 without gaps: Item(3)
// reads Rows[2]. An id of 0 wraps to a huge index, which at() refuses.
const Tabula::ItemsRow& Item(int id) { return Tabula::Items::Instance().Rows.at(std::size_t(id - 1)); }

// Flattens the chat threads of the save to (type, value) pairs in stored order, so a test can
// compare them with a plain list. A thread without an event type reads as "".
std::vector<std::pair<std::string, int>> Threads() {
    std::vector<std::pair<std::string, int>> threads;
    for (const auto& item : SystemManager::SaveData().LineData.Items) threads.emplace_back(item.EventType.value_or(""), item.EventValue);
    return threads;
}

// A card with no entry in the save counts as Lock, so callers need not tell "never recorded" from
// "recorded as locked".
Utilities::IllustState IllustState(int id) {
    for (const auto& entry : SystemManager::SaveData().UnlockIllusts)
        if (entry.IllustID == id) return entry.Status;
    return Utilities::IllustState::Lock;
}

class ItemShopTest : public MenusTest {
protected:
    static void LayOut() { engine::LayoutRebuilder::RebuildAll(); }
    // The step between opening and lookup gives the menu its first frame. The pointer belongs to
    // the UI: once a test closes the menus it must call Open() again and not reuse the old one.
    ShoppingItems* Open() {
        DefaultUI::ShowItems();
        Step();
        return menus::OpenMenu<ShoppingItems>();
    }
    // Buys with money through the detail panel and answers the purchase dialog.
    void BuyWithMoney(ShoppingItems* menu, int id) {
        menu->itemDetail->ShowWithItem(Item(id));
        menu->itemDetail->OnClickPurchase();
        // rfind(prefix, 0) == 0 means "starts with": an item that brings a card adds a second line
        // after the Purchased text. The ASSERTs leave only this helper, so a failed purchase is
        // reported while the calling test runs on.
        ASSERT_EQ(LastDialogText().rfind(uitest::Text(uitest::Key::Purchased), 0), 0u);
        ASSERT_TRUE(AnswerDialog());
    }
    // Rows waiting for destruction are skipped, because after a rebuild an old row of the same
    // item can still hang under the parent. Returns null when the current tab has no row for the
    // id.
    ShoppingItemRow* Row(ShoppingItems* menu, int id) {
        for (auto* row : menu->contentsParent->GetComponentsInChildren<ShoppingItemRow>())
            if (row->Item() && row->Item()->_ItemID == id && !row->gameObject()->IsDestroyPending()) return row;
        return nullptr;
    }
    // Takes the journal by value, so filtering leaves the recorded lines as they are. The tests
    // use it to drop the "banner" lines from exact comparisons.
    std::vector<std::string> Without(std::vector<std::string> lines, const std::string& prefix) {
        std::erase_if(lines, [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
        return lines;
    }
};

TEST_F(ItemShopTest, APurchaseCrossingTwoLevelsShowsEachLevelInOrder) {
    ASSERT_EQ(Item(3)._AppealPoint, 700);  // past the thresholds 100 and 500
    // Exactly the price, so a correct purchase leaves 0.
    Save().Money = Item(3)._GameMoney;
    auto* menu = Open();
    journal.clear();
    BuyWithMoney(menu, 3);
    EXPECT_EQ(Save().Money, 0);
    // Points wait in the surplus until they are credited, so the two together must make 700 at any
    // moment, however much the meter has already moved over.
    EXPECT_EQ(SystemManager::SurplusAppealPoint(), 700 - Save().AppealPoint);
    EXPECT_FALSE(MenuInputOn()) << "no menu takes taps while the meter fills";

    // The level-up dialog comes last in the flow, so its appearance marks the end of both meter
    // steps. The frame limit makes a stuck flow fail here and not hang.
    ASSERT_TRUE(runtime.StepUntil([&] { return !Dialogs().empty(); }, Frames(6)));
    // The journal fixes the order: a badge line before each level's show, level 2 before level 3,
    // then the heroine and the header once after both.
    EXPECT_EQ(Without(journal, "banner"),
              (std::vector<std::string>{"badge", "levelup show 2", "badge", "levelup show 3", "heroine animation_3", "header"}));
    EXPECT_EQ(Save().AppealPoint, 700);
    EXPECT_EQ(Save().AppealLevel, 3);
    EXPECT_EQ(Threads(), (std::vector<std::pair<std::string, int>>{{"Level", 2}, {"Level", 3}}));
    EXPECT_EQ(IllustState(2), Utilities::IllustState::New);
    EXPECT_EQ(IllustState(3), Utilities::IllustState::New);
    EXPECT_EQ(Count(Sounds(), SE::Level_Up), 2);
    EXPECT_TRUE(MenuInputOn());
    // 700 points lie 200 past the threshold of 500 that was crossed last.
    EXPECT_EQ(menu->txtAppealMeter->text(),
              Utilities::TextFormat::Items(uitest::Text(uitest::Key::StatusNextLevel), {"200", "1,100"}));

    // The level-up dialog sends the player to the chat.
    EXPECT_NE(LastDialogText().find(uitest::Text(uitest::Key::CharmLevelUp)), std::string::npos);
    journal.clear();
    AnswerDialog();
    EXPECT_EQ(menus::OpenMenu<ShoppingItems>(), nullptr);
    EXPECT_EQ(Without(journal, "banner"), std::vector<std::string>{"chat"});
    EXPECT_TRUE(MenuInputOn());
}

TEST_F(ItemShopTest, ASaveDuringAThresholdStepCountsThePointsOnce) {
    Save().Money = Item(3)._GameMoney;
    auto* menu = Open();
    BuyWithMoney(menu, 3);
    Step(Frames(0.3));  // inside the first meter step, before its threshold
    // Guards the timing: if the first step ended sooner, the save below would no longer land in
    // the middle of it and the test would prove nothing.
    ASSERT_EQ(Save().AppealLevel, 1);
    ASSERT_TRUE(SystemManager::SetSaveData());  // the pause's save credits what is pending
    // The save moves all 700 points over at once and empties the surplus while the meter is still
    // running. The flow must then finish its shows without adding them again, which would give
    // more than 700 further down.
    EXPECT_EQ(Save().AppealPoint, 700);
    EXPECT_EQ(SystemManager::SurplusAppealPoint(), 0);

    ASSERT_TRUE(runtime.StepUntil([&] { return !Dialogs().empty(); }, Frames(6)));
    EXPECT_EQ(Save().AppealPoint, 700);
    EXPECT_EQ(Save().AppealLevel, 3);
    EXPECT_EQ(SystemManager::SurplusAppealPoint(), 0);
    EXPECT_TRUE(MenuInputOn());
    const auto threads = Threads();
    // The early credit already carries the points past level 2, so the meter reaching that level
    // afterwards must not open its thread a second time.
    EXPECT_EQ(std::count(threads.begin(), threads.end(), std::pair<std::string, int>{"Level", 2}), 1);
    // Another save after the flow shows that nothing was left pending to be credited.
    ASSERT_TRUE(SystemManager::SetSaveData());
    EXPECT_EQ(Save().AppealPoint, 700);
}

TEST_F(ItemShopTest, ClosingTheMenuDuringTheMeterGivesTapsBackAndKeepsThePoints) {
    Save().Money = Item(3)._GameMoney;
    auto* menu = Open();
    BuyWithMoney(menu, 3);
    Step(Frames(0.3));
    ASSERT_FALSE(MenuInputOn());
    DefaultUI::CloseMenus();  // no level gained yet, so the menu goes
    Step(2);
    EXPECT_EQ(menus::OpenMenu<ShoppingItems>(), nullptr);
    EXPECT_TRUE(MenuInputOn());
    // Closing credits what the meter had not yet shown: the points jump to 700 and the level to 3
    // without the remaining shows.
    EXPECT_EQ(Save().AppealPoint, 700);
    EXPECT_EQ(Save().AppealLevel, 3);
    EXPECT_EQ(SystemManager::SurplusAppealPoint(), 0);
    // Long enough for a leftover meter step to run on; one that survived the menu would change the
    // points here.
    Step(Frames(3));  // nothing of the cut-off flow comes back
    EXPECT_EQ(Save().AppealPoint, 700);
}

TEST_F(ItemShopTest, CloseMenusLeavesTheShopOpenDuringALevelUp) {
    Save().Money = Item(1)._GameMoney;
    auto* menu = Open();
    BuyWithMoney(menu, 1);
    // Waits for the flag itself and not for the dialog, since CloseMenus has to be called while
    // the level-up is in progress.
    ASSERT_TRUE(runtime.StepUntil([&] { return SystemManager::IsLevelUP; }, Frames(3)));
    DefaultUI::CloseMenus();
    Step();
    // Compares with the pointer from before, so a shop that was closed and opened anew would not
    // pass.
    EXPECT_EQ(menus::OpenMenu<ShoppingItems>(), menu);
}

TEST_F(ItemShopTest, AtTheTopLevelFreeItemsAreLockedAndPointsAddAtOnce) {
    // 15,284,000 points are the threshold of level 10, as the next line checks; the birthday test
    // starts 100 below it.
    Save().AddAppealPoint(15'284'000);
    ASSERT_EQ(Save().AppealLevel, 10);
    Save().Money = 1'000'000'000;
    auto* menu = Open();
    Step();
    EXPECT_EQ(menu->_state, Utilities::ItemType::Purchase) << "opens on the second tab";
    menu->OnClickChange(menu->toggleTabs[0]);
    Step();
    auto* row = Row(menu, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->imgBlackOut->enabled());
    EXPECT_FALSE(row->button->enabled());
    // The tab change has just built the rows, so they are laid out now to give the tap a settled
    // target.
    LayOut();
    Tap(row);  // the locked row still answers, though its button is off
    EXPECT_EQ(LastDialogText(), uitest::Text(uitest::Key::CurrentlyNotAvailable));
    EXPECT_FALSE(menu->itemDetail->gameObject()->activeSelf());
    AnswerDialog();

    BuyWithMoney(menu, 11);
    // Two frames are enough because no meter step runs at the top level; the points are in the
    // save without a wait or a show.
    Step(2);
    EXPECT_EQ(Save().AppealPoint, 15'284'000 + Item(11)._AppealPoint);
    // With no next level to count towards, the line changes from progress to the plain total, and
    // the meter stays full.
    EXPECT_EQ(menu->txtAppealMeter->text(),
              Utilities::TextFormat::Items(uitest::Text(uitest::Key::StatusCharmScore), {Amount(Save().AppealPoint)}));
    EXPECT_FLOAT_EQ(menu->imgAppealMeter->transform().anchorMax.x, 1);
    EXPECT_EQ(Count(Sounds(), SE::Level_Up), 0);
}

TEST_F(ItemShopTest, ADiaPurchaseUnlocksTheCardOnceAndOpensItsThreadAtTheEnd) {
    Save().AddAppealPoint(10'000);  // level 5: the item's points gain no level
    // Dia for exactly two purchases: the first leaves one price, the second leaves 0.
    Save().Dia = Item(11)._PurchaseMoney * 2;
    auto* menu = Open();
    auto* detail = menu->itemDetail;
    detail->ShowWithItem(Item(11));
    EXPECT_FALSE(detail->btnPurchase->interactable) << "no money";
    ASSERT_TRUE(detail->btnDiaPurchase->interactable);
    detail->OnClickDiaPurchase();
    // The price is taken and the card unlocked at the click, before the dialog is answered.
    EXPECT_EQ(Save().Dia, Item(11)._PurchaseMoney);
    EXPECT_EQ(LastDialogText(), uitest::Text(uitest::Key::Purchased) + "\n" + uitest::Text(uitest::Key::OpenAlbumScreen));
    EXPECT_EQ(IllustState(11), Utilities::IllustState::New);
    AnswerDialog();
    // The id stays set until the flow has dealt with the item's thread, so 0 is the sign that the
    // thread can be checked.
    ASSERT_TRUE(runtime.StepUntil([&] { return menu->SpecialEventItemID == 0; }, Frames(3)));
    EXPECT_EQ(Threads().back(), (std::pair<std::string, int>{"Items", 11}));
    EXPECT_TRUE(detail->btnDiaPurchase->interactable) << "still affordable after the half second";

    // The second time: no card, no thread; the button stays grey once the Dia run out.
    const auto threads = Threads().size();
    detail->OnClickDiaPurchase();
    EXPECT_EQ(LastDialogText(), uitest::Text(uitest::Key::Purchased));
    EXPECT_EQ(Save().Dia, 0);
    AnswerDialog();
    Step(Frames(1.5));
    EXPECT_EQ(Threads().size(), threads);
    EXPECT_FALSE(detail->btnDiaPurchase->interactable);
    // Calling the handler directly goes past the grey button, so the handler must check the
    // balance by itself.
    detail->OnClickDiaPurchase();  // a tap that reaches it anyway buys nothing
    EXPECT_EQ(Save().Dia, 0);
}

TEST_F(ItemShopTest, AMenuClosedBeforeThePurchaseEndsDropsItsCallbacksAndKeepsTheCardThread) {
    Save().Dia = 100;
    auto* menu = Open();
    menu->itemDetail->ShowWithItem(Item(16));
    menu->itemDetail->OnClickDiaPurchase();  // the button's re-enable is due in 0.5 s
    DefaultUI::CloseMenus();                      // with the purchase dialog still up
    // Steps past the 0.5 s at which the button would be enabled again; by then its menu is gone,
    // and the late callback must not touch it.
    Step(Frames(0.6));
    EXPECT_EQ(menus::OpenMenu<ShoppingItems>(), nullptr);
    AnswerDialog();  // its completion is dropped with the menu
    Step(Frames(2));
    EXPECT_EQ(Save().Dia, 100 - Item(16)._PurchaseMoney);
    EXPECT_EQ(Save().AppealPoint, Item(16)._AppealPoint);
    // The thread is named by the item's own event and not by its id: item 16 opens ("Special",
    // 24), while item 11 above opens ("Items", 11).
    EXPECT_EQ(Threads().back(), (std::pair<std::string, int>{"Special", 24}));
}

TEST_F(ItemShopTest, DiaGrantedWhileTheShopIsOpenLightsTheButtonAndTheLine) {
    auto* menu = Open();
    menu->OnClickChange(menu->toggleTabs[1]);
    Step();
    menu->itemDetail->ShowWithItem(Item(12));
    EXPECT_FALSE(menu->itemDetail->btnDiaPurchase->interactable);
    Save().AddDia(Item(12)._PurchaseMoney);  // a pack bought meanwhile
    // The detail panel is not opened again; a single frame after the grant must bring the button
    // and both amounts up to date.
    Step();
    EXPECT_TRUE(menu->itemDetail->btnDiaPurchase->interactable);
    EXPECT_EQ(menu->itemDetail->txtHoldDiaValue->text(), Amount(Item(12)._PurchaseMoney) + uitest::Text(uitest::Key::Piece));
    EXPECT_NE(menu->txtMoney->text().find(uitest::Text(uitest::Key::DiamondAtHand) + "  " + Amount(Item(12)._PurchaseMoney)),
              std::string::npos);
}

TEST_F(ItemShopTest, TheBadgeShowsOnEveryTabAndTheThirdTabResetsItsCount) {
    // Stored before the shop opens, so the count is already there when the badge is first drawn.
    engine::PlayerPrefs::SetInt(Utilities::PrefKey::SPItemCount, 3);
    auto* menu = Open();
    EXPECT_TRUE(menu->imgHeartBadge->gameObject()->activeSelf());
    EXPECT_EQ(menu->txtHeartBadge->text(), "3");
    menu->OnClickChange(menu->toggleTabs[2]);
    Step();
    EXPECT_TRUE(menu->imgHeartBadge->gameObject()->activeSelf());
    EXPECT_TRUE(menu->txtDescriptionSP->gameObject()->activeSelf());
    // Visiting the tab clears the stored count at once, but the badge stays until the next Show()
    // reads the 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Utilities::PrefKey::SPItemCount, 0), 0);
    menu->Show();
    EXPECT_FALSE(menu->imgHeartBadge->gameObject()->activeSelf());
}

TEST_F(ItemShopTest, BuyingAFreeItemRevealsTheNextOnTheNextRebuild) {
    Save().Money = Item(1)._GameMoney;
    auto* menu = Open();
    // Item 2 starts blacked out: it waits for the purchase of item 1.
    EXPECT_FALSE(Row(menu, 2)->imgBlackOut->enabled() == false);
    BuyWithMoney(menu, 1);
    ASSERT_TRUE(runtime.StepUntil([&] { return !Dialogs().empty(); }, Frames(4)));
    AnswerDialog();  // the level-up dialog closes the menus and opens the chat
    // With no money left, the rows below show that the blackout follows what has been bought and
    // not what the player can afford.
    Save().Money = 0;
    auto* again = Open();
    EXPECT_FALSE(Row(again, 2)->imgBlackOut->enabled());
    EXPECT_FALSE(Row(again, 1)->imgBlackOut->enabled()) << "item 1 stays buyable";
    EXPECT_TRUE(Row(again, 3)->imgBlackOut->enabled());
}

TEST_F(ItemShopTest, ALevelMakingTheBirthdayDueShowsItBeforeTheLevelUpDialog) {
    // Starts at 15,283,900 points, so the purchase has to gain just one level. The shop, the card
    // and a level for every product are the other conditions the test sets up for the birthday.
    Save().AddAppealPoint(15'284'000 - 100);  // level 9, close to the top
    Save().ShopID = 4;
    Save().UnlockIllusts.push_back({20, Utilities::IllustState::New});
    Save().ProductLevels.clear();
    for (const auto& p : Tabula::Products::Instance().Rows) Save().ProductLevels.push_back({p._ProductID, 1});
    Save().Money = 1'000'000'000;
    auto* menu = Open();
    menu->PurchaseItem(Item(21), true);  // enough points for the top level
    // The points may still be pending at this moment, so the check adds the surplus to what is
    // credited.
    ASSERT_GE(Save().AppealPoint + SystemManager::SurplusAppealPoint(), 15'284'000);
    AnswerDialog();
    ASSERT_TRUE(runtime.StepUntil([&] { return !Dialogs().empty(); }, Frames(6)));
    auto special = std::find(journal.begin(), journal.end(), "special 16");
    ASSERT_NE(special, journal.end());
    // If the show of level 10 were missing, find would return end(), which is not before special,
    // so the check fails in that case too.
    EXPECT_LT(std::find(journal.begin(), journal.end(), "levelup show 10"), special);
    EXPECT_NE(LastDialogText().find(uitest::Text(uitest::Key::CharmLevelUp)), std::string::npos);
}

TEST_F(ItemShopTest, TheTutorialPurchaseHandsOverToTheFloorInsteadOfTheDialog) {
    // Set before the shop opens, so that the menu and its detail panel are built in the tutorial
    // scene; the panel then has no close button.
    TutorialManager::SetScene(TutorialManager::Scene::AppealUping);
    Save().Money = Item(1)._GameMoney;
    auto* menu = Open();
    menu->itemDetail->ShowWithItem(Item(1));
    EXPECT_FALSE(menu->itemDetail->btnClose->gameObject()->activeSelf());
    menu->itemDetail->OnClickPurchase();
    // The scene moves on at the purchase itself, while its dialog is still waiting for an answer.
    EXPECT_EQ(TutorialManager::GetScene(), TutorialManager::Scene::AppealUped);
    AnswerDialog();
    // No dialog ends the flow here, so the test waits for "header" as the last journal line. The
    // empty() check must come first, because back() on an empty journal is undefined.
    ASSERT_TRUE(runtime.StepUntil([&] { return !journal.empty() && journal.back() == "header"; }, Frames(4)));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "tutorial"), journal.end());
    EXPECT_EQ(Save().AppealLevel, 2);
    EXPECT_TRUE(Dialogs().empty());
}

}  // namespace
