// Orders on the table: the lowest free area, a full table, collecting by a swipe, the
// heart-meter order, and what of it reaches the save.
#include "floor/FloorFixture.h"
#include "ui/footer/Footer.h"
#include "engine/widgets/EventTrigger.h"
#include "engine/widgets/Selectable.h"
#include "core/Utilities/TextFormat.h"

#include <algorithm>

namespace floortest {
namespace {

class Orders : public FloorTest {};

// On the largest table every order stands clear of its neighbours, so no row covers the
// name tags of the row in front of it, and all of them stay on the table.
TEST_F(Orders, OrdersOnAFullTableCoverNoneOfEachOther) {
    Save().ShopID = 4;
    OpenFloor();
    const int size = Save().CurrentShop()->_TableSize;
    ASSERT_EQ(size, 35);
    for (int i = 0; i < size; ++i) floor->RandomSetProduct();
    std::vector<engine::Rect> orders;
    for (auto* item : engine::FindObjectsOfType<ProductItem>()) orders.push_back(item->gameObject()->transform().GetWorldRect());
    ASSERT_EQ(int(orders.size()), size);
    const engine::GameObject* top = engine::GameObject::Find("TableTop");
    ASSERT_TRUE(top);
    const engine::Rect table = top->transform().GetWorldRect();
    for (std::size_t a = 0; a < orders.size(); ++a) {
        EXPECT_TRUE(orders[a].xMin() >= table.xMin() && orders[a].xMax() <= table.xMax() &&
                    orders[a].yMin() >= table.yMin() && orders[a].yMax() <= table.yMax())
            << "order " << a << " on the table";
        for (std::size_t b = a + 1; b < orders.size(); ++b) {
            const bool apart = orders[a].xMax() <= orders[b].xMin() || orders[b].xMax() <= orders[a].xMin() ||
                               orders[a].yMax() <= orders[b].yMin() || orders[b].yMax() <= orders[a].yMin();
            EXPECT_TRUE(apart) << "orders " << a << " and " << b;
        }
    }
}

TEST_F(Orders, AFullTableDropsTheOrderAndTheFirstCollectFreesTheLowestArea) {
    OpenFloor();
    const int size = Save().CurrentShop()->_TableSize;
    for (int i = 0; i < size; ++i) floor->RandomSetProduct();
    ASSERT_EQ(FreeAreas(), 0);
    ASSERT_EQ(int(Table().TableItems.size()), size);

    // The next order falls due on a full table: lost, and the counter starts over.
    Table().ProductCallTimeCount = 0.001f;
    Step();
    EXPECT_EQ(int(Shown().size()), size);
    EXPECT_NEAR(Table().ProductCallTimeCount, 9.5f, 1e-4f);

    const std::int64_t before = Save().Money;
    const int collected = floor->ShownOrders().at(3)->_ProductID;
    Swipe(3);
    EXPECT_EQ(Save().Money, before + Utilities::ExtendObject::GetCurrentSellingPrice(Product(collected)));
    EXPECT_TRUE(floor->Orders().IsFree(3));
    EXPECT_EQ(int(Table().TableItems.size()), size - 1);

    // Collected once only: a second swipe over the same spot earns nothing more.
    Swipe(3);
    EXPECT_EQ(Save().Money, before + Utilities::ExtendObject::GetCurrentSellingPrice(Product(collected)));

    floor->RandomSetProduct();
    EXPECT_FALSE(floor->Orders().IsFree(3));
    EXPECT_EQ(Saved(), Shown());
}

// No order sits behind the footer: the heart button and its meter ring rise above the
// bar, and an order under them could be neither seen nor swiped.
TEST_F(Orders, NoTableAreaLiesUnderTheFooterOrItsHeart) {
    OpenFloor();
    ::Footer* footer = DefaultUI::Footer();
    ASSERT_TRUE(footer && footer->btnHeart && footer->imgHeartMeter);
    struct Box {
        engine::Vec2 min, max;
    };
    const auto boxOf = [](engine::GameObject* node) {
        const auto c = node->transform().GetWorldCorners();
        Box box{c[0], c[0]};
        for (const auto& p : c) {
            box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
            box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
        }
        return box;
    };
    const auto overlap = [](const Box& a, const Box& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    const Box covers[] = {boxOf(footer->gameObject()), boxOf(footer->btnHeart.Get()), boxOf(footer->imgHeartMeter->gameObject())};
    for (std::size_t area = 0; area < floor->Scene().adventAreas.size(); ++area)
        for (const Box& cover : covers) EXPECT_FALSE(overlap(boxOf(floor->Scene().adventAreas[area]), cover)) << "area " << area;
}

TEST_F(Orders, TheHeartMeterOrdersTheDearestProductOnTheFreeAreasEarliestOfATie) {
    // Products 1 (rank 5) and 2 (rank 2) both sell for 450; 16 for 250. Customer 1 wants 1, 2, 16.
    Save().ProductLevels = {{1, 5}, {2, 2}, {16, 1}};
    ASSERT_EQ(Utilities::ExtendObject::GetCurrentSellingPrice(Product(1)), Utilities::ExtendObject::GetCurrentSellingPrice(Product(2)));
    OpenFloor();
    const int size = Save().CurrentShop()->_TableSize;
    for (int i = 0; i < size - 2; ++i) floor->SetProduct(&Product(16));
    ASSERT_EQ(FreeAreas(), 2);

    floor->HighPriceProductCall();
    const auto shown = floor->ShownOrders();
    EXPECT_EQ(shown.at(size - 2)->_ProductID, 1);
    EXPECT_EQ(shown.at(size - 1)->_ProductID, 1);
    EXPECT_EQ(int(shown.size()), size);  // two placed, the third had no area
}

TEST_F(Orders, ASwipeWhileAMenuIsOpenDoesNothingAndWorksOnceItCloses) {
    OpenFloor();
    floor->SetProduct(&Product(2));
    bool menuOpen = true;
    const engine::HookToken menus = engine::Hooks::Install<core::hooks::IsOpenMenus>([&] { return menuOpen; });
    const std::int64_t before = Save().Money;

    Swipe(0);
    EXPECT_EQ(Save().Money, before);
    EXPECT_FALSE(floor->Orders().IsFree(0));

    menuOpen = false;
    Swipe(0);
    EXPECT_EQ(Save().Money, before + Utilities::ExtendObject::GetCurrentSellingPrice(Product(2)));
    EXPECT_TRUE(Table().TableItems.empty());
    // The price rises and the item leaves one second after the swipe.
    Step(Frames(1.1));
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(floor->Scene().adventAreas[0]->childCount(), 0u);
}

// The rising label shows what was credited, even when the rank changes before it rises.
TEST_F(Orders, TheRisingPriceIsTheAmountCredited) {
    Save().ProductLevels = {{2, 1}};
    OpenFloor();
    floor->SetProduct(&Product(2));
    auto* item = floor->Scene().adventAreas[0]->GetComponentInChildren<ProductItem>();
    ASSERT_TRUE(item && item->txtPopupPrice);
    const std::int64_t before = Save().Money;
    Swipe(0);
    const std::int64_t credited = Save().Money - before;
    ASSERT_GT(credited, 0);
    Save().ProductLevels = {{2, 2}};
    ASSERT_NE(Utilities::ExtendObject::GetCurrentSellingPrice(Product(2)), credited);
    Step(Frames(0.4));
    ASSERT_TRUE(item->txtPopupPrice->gameObject()->activeSelf());
    EXPECT_EQ(item->txtPopupPrice->text(),
              "+ " + Utilities::TextFormat::Amount(credited) + Text(Key::Yen));
}

TEST_F(Orders, OrdersOfTheClockAreSavedAndSoundedOrdersDuringAChangeOnlyShown) {
    OpenFloor();
    ClearSounds();
    Table().ProductCallTimeCount = 0.001f;
    Step(2);  // the order, then its sound
    ASSERT_EQ(Table().TableItems.size(), 1u);
    EXPECT_EQ(Sounds(), std::vector<std::string>{SE::Table_Product_Advent});

    floor->Rotation().SetBusy(true);
    floor->SetProduct(&Product(1));
    floor->Rotation().SetBusy(false);
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Table().TableItems.size(), 1u);
}

TEST_F(Orders, TheChampagneOrderRestartsTheCheerSweep) {
    OpenFloor();
    ClearSounds();
    floor->SetProduct(&Product(11));
    Step(Frames(0.5));
    EXPECT_LT(floor->Scene().txtCheer->transform().anchoredPosition.x, 1000.0f);
    floor->SetProduct(&Product(11));
    EXPECT_FLOAT_EQ(floor->Scene().txtCheer->transform().anchoredPosition.x, 1500.0f);
    Step();
    const auto sounds = Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), std::string(SE::Table_Cheer)), 2);
    Step(Frames(1.1));
    EXPECT_FLOAT_EQ(floor->Scene().txtCheer->transform().anchoredPosition.x, -1500.0f);
}

TEST_F(Orders, SavedOrdersThatDoNotFitTheTableAreNeitherShownNorKept) {
    Table().TableItems = {{2, 0}, {16, 0}, {1, 40}, {1, -1}, {99, 2}, {1, 3}};
    engine::LogCapture log;
    OpenFloor();
    EXPECT_EQ(Shown(), (std::vector<std::pair<int, int>>{{0, 2}, {3, 1}}));
    // Four records are left out, and the log says so once.
    const auto lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("left out") != std::string::npos; }),
              1);
    EXPECT_EQ(Saved(), Shown());
    // Restored orders are shown, not placed again: no sound, no second record.
    Step();
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(Orders, AShopChangeMovesTheOrdersOnShowToTheLowestAreasWithTheirRecords) {
    OpenFloor();
    for (int i = 0; i < 6; ++i) floor->SetProduct(&Product(i % 2 ? 2 : 16));
    Swipe(0);
    Swipe(2);
    Step(Frames(1.1));
    ASSERT_EQ(Shown(), (std::vector<std::pair<int, int>>{{1, 2}, {3, 2}, {4, 16}, {5, 2}}));

    Save().ShopID = 2;
    floor->UpdateShopStage();
    EXPECT_EQ(Shown(), (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 16}, {3, 2}}));
    EXPECT_EQ(Saved(), Shown());
    EXPECT_EQ(FreeAreas(), Save().CurrentShop()->_TableSize - 4);
    floor->SetProduct(&Product(1));
    EXPECT_EQ(floor->ShownOrders().at(4)->_ProductID, 1);
}

// A finger sweeping up the table, row after row, collects every order: the price rising
// from a collected order, and the order itself, take no pointer from the rows above.
TEST_F(Orders, ASweepUpTheTableRowAfterRowCollectsEveryOrder) {
    Save().ShopID = 4;  // the full table: five rows of seven
    OpenFloor();
    floor->Rotation().SetBusy(true);  // no order of the clock meanwhile
    const int size = Save().CurrentShop()->_TableSize;
    for (int i = 0; i < size; ++i) floor->SetProduct(&Product(16));
    ASSERT_EQ(FreeAreas(), 0);
    const auto centre = [&](int area) {
        const auto corners = floor->Scene().adventAreas[std::size_t(area)]->transform().GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    };
    const engine::Vec2 gap{72, 0};
    for (int row = 0; row * 7 < size; ++row) {
        // Each row in one stroke, from beside its first order to beside its last.
        Drag(centre(row * 7) - gap, centre(row * 7 + 6) + gap, Frames(0.25));
        int collected = 0;
        for (int area = row * 7; area < row * 7 + 7; ++area) collected += floor->Orders().IsFree(area) ? 1 : 0;
        EXPECT_EQ(collected, 7) << "row " << row;
        Step(Frames(0.1));
    }
    EXPECT_TRUE(Table().TableItems.empty());
}

// Only what reacts to the pointer takes it: the floor's pictures, texts and frames, and a
// collected order on its way out, let it through to the buttons and orders under them.
TEST_F(Orders, OnTheFloorOnlyButtonsAndOrdersTakeThePointer) {
    OpenFloor();
    floor->SetProduct(&Product(16));
    floor->SetProduct(&Product(1));
    Swipe(0);  // one order collected, its price on its way up
    Step(Frames(0.4));
    std::vector<std::string> decorations;
    for (engine::Graphic* graphic : floor->gameObject()->parent()->GetComponentsInChildren<engine::Graphic>(true)) {
        if (!graphic->raycastTarget) continue;
        engine::GameObject* node = graphic->gameObject();
        if (node->GetComponentInParent<engine::Selectable>() || node->GetComponentInParent<engine::EventTrigger>()) continue;
        decorations.push_back(node->name());
    }
    EXPECT_TRUE(decorations.empty()) << ::testing::PrintToString(decorations);
}

}  // namespace
}  // namespace floortest
