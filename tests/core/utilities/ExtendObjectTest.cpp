// Row rules on the real tables: ranks and prices, the rank-up purchase, who can come, the
// intervals and an illustration's state, on the registered manager's save.
#include <gtest/gtest.h>

#include "engine/Log.h"

#include <memory>

#include "core/SystemManager.h"
#include "core/Utilities/ExtendObject.h"
#include "engine/WallClock.h"
#include "support/TempDataFolder.h"
#include "tables/sheets/Customers.h"
#include "tables/sheets/Illusts.h"
#include "tables/sheets/Items.h"
#include "tables/sheets/Products.h"

namespace {

using Utilities::ExtendObject;
using Utilities::IllustState;

class ExtendObjectRules : public ::testing::Test {
protected:
    void SetUp() override {
        SystemManager::Register(manager_.get());
        SystemManager::RegistedUserData();
    }

    static SaveData& Save() { return SystemManager::SaveData(); }
    static const Tabula::ProductsRow& Product(int id) { return Tabula::Products::Instance().Rows[std::size_t(id - 1)]; }
    static const Tabula::CustomersRow& Customer(int id) { return Tabula::Customers::Instance().Rows[std::size_t(id - 1)]; }
    static void Stock(int productId, int rank) {
        for (auto& entry : Save().ProductLevels)
            if (entry.ProductID == productId) {
                entry.Level = rank;
                return;
            }
        Save().ProductLevels.push_back({productId, rank});
    }

    testsupport::TempDataFolder folder_;
    std::unique_ptr<SystemManager> manager_ = std::make_unique<SystemManager>();
};

TEST_F(ExtendObjectRules, PricesFollowTheRank) {
    const auto& first = Product(1);
    EXPECT_EQ(ExtendObject::GetCurrentLevel(first), 1);
    EXPECT_EQ(ExtendObject::GetCurrentSellingPrice(first), 150);
    EXPECT_EQ(ExtendObject::GetCurrentPurchasePrice(first), 1000);  // the price of rank 2

    // Not stocked: rank 0, both prices those of rank 1.
    const auto& fifth = Product(5);
    EXPECT_EQ(ExtendObject::GetCurrentLevel(fifth), 0);
    Stock(5, 1);
    const std::int64_t rankOneSelling = ExtendObject::GetCurrentSellingPrice(fifth);
    Save().ProductLevels.pop_back();
    EXPECT_EQ(ExtendObject::GetCurrentSellingPrice(fifth), rankOneSelling);
    const std::int64_t rankOnePrice = ExtendObject::GetCurrentPurchasePrice(fifth);
    EXPECT_GT(rankOnePrice, 0);

    // The top rank has no next price; the rank below it pays for rank 30.
    const auto& tenth = Product(10);
    Stock(10, 29);
    EXPECT_EQ(ExtendObject::GetCurrentPurchasePrice(tenth), 5100000000LL);  // prices pass 32 bits
    Stock(10, 30);
    EXPECT_EQ(ExtendObject::GetCurrentPurchasePrice(tenth), -1);
    EXPECT_EQ(ExtendObject::GetCurrentSellingPrice(tenth), 850000);
}

TEST_F(ExtendObjectRules, RankUpPaysAndRaisesTheRank) {
    const auto& fifth = Product(5);
    Save().Money = 1000000;
    const std::int64_t price = ExtendObject::GetCurrentPurchasePrice(fifth);
    ExtendObject::LevelUp(fifth);
    EXPECT_EQ(Save().Money, 1000000 - price);
    EXPECT_EQ(ExtendObject::GetCurrentLevel(fifth), 1);  // bought once: stocked at rank 1
    EXPECT_EQ(Save().ProductLevels.back().ProductID, 5);

    const std::int64_t next = ExtendObject::GetCurrentPurchasePrice(fifth);
    ExtendObject::LevelUp(fifth);
    EXPECT_EQ(Save().Money, 1000000 - price - next);
    EXPECT_EQ(ExtendObject::GetCurrentLevel(fifth), 2);
    EXPECT_EQ(Save().ProductLevels.size(), 4u);
}

TEST_F(ExtendObjectRules, RankUpAtTheTopRankChangesNothing) {
    const auto& tenth = Product(10);
    Stock(10, 30);
    Save().Money = 500;
    engine::LogCapture log;
    ExtendObject::LevelUp(tenth);
    EXPECT_EQ(Save().Money, 500);
    EXPECT_EQ(ExtendObject::GetCurrentLevel(tenth), 30);
    EXPECT_TRUE(log.Contains("top rank"));
}

// A save file can carry any 32-bit rank. One the table lacks prices nothing and buys nothing,
// with a logged reason; at the largest rank the next-rank lookup must not overflow.
TEST_F(ExtendObjectRules, RanksOutsideTheTableAreRefused) {
    const auto& tenth = Product(10);
    for (const std::int32_t rank : {2147483647, 31, -1, -2147483647 - 1}) {
        SCOPED_TRACE(rank);
        Stock(10, rank);
        Save().Money = 500;
        engine::LogCapture log;
        EXPECT_EQ(ExtendObject::GetCurrentPurchasePrice(tenth), -1);
        EXPECT_EQ(ExtendObject::GetCurrentSellingPrice(tenth), 0);
        ExtendObject::LevelUp(tenth);
        EXPECT_EQ(Save().Money, 500);
        EXPECT_EQ(ExtendObject::GetCurrentLevel(tenth), rank);
        EXPECT_TRUE(log.Contains("has no rank " + std::to_string(rank)));
    }
}

TEST_F(ExtendObjectRules, CustomersComeWhenTheirProductsAreStocked) {
    const auto& sixth = Customer(6);  // wants 2, 3, 4, 8, 9, 10, 11, 20
    EXPECT_TRUE(ExtendObject::IsCustomerOn(Customer(1)));
    EXPECT_FALSE(ExtendObject::IsCustomerOn(sixth));
    for (const int id : {3, 4, 8, 9, 10, 11}) Stock(id, 1);
    EXPECT_FALSE(ExtendObject::IsCustomerOn(sixth));
    Stock(20, 1);
    EXPECT_TRUE(ExtendObject::IsCustomerOn(sixth));
    Stock(20, 0);  // an entry at rank 0 is not stocked
    EXPECT_FALSE(ExtendObject::IsCustomerOn(sixth));

    // The sibling title's heroine comes with illustration 20, whatever its state.
    const auto& tevri = Customer(10);
    EXPECT_TRUE(ExtendObject::IsCustomerTevri(tevri));
    EXPECT_FALSE(ExtendObject::IsCustomerTevri(sixth));
    for (int id = 1; id <= 24; ++id) Stock(id, 1);
    EXPECT_FALSE(ExtendObject::IsCustomerOn(tevri));
    Save().UnlockIllusts.push_back({20, IllustState::Lock});
    EXPECT_TRUE(ExtendObject::IsCustomerOn(tevri));
}

TEST_F(ExtendObjectRules, IntervalsStatesAndItemKinds) {
    EXPECT_FLOAT_EQ(ExtendObject::ProductCallTime(Customer(1)), 9.5f);
    EXPECT_FLOAT_EQ(ExtendObject::CustomerChangeTime(Customer(10)), 180.0f);
    EXPECT_FLOAT_EQ(ExtendObject::ProductCallTime(Customer(12)), 0.1f);
    EXPECT_FLOAT_EQ(ExtendObject::CustomerChangeTime(Customer(13)), 10.0f);

    const auto& illusts = Tabula::Illusts::Instance().Rows;
    EXPECT_EQ(ExtendObject::State(illusts[0]), IllustState::New);
    EXPECT_EQ(ExtendObject::State(illusts[6]), IllustState::Lock);
    Save().UnlockIllust(7, IllustState::Normal);
    EXPECT_EQ(ExtendObject::State(illusts[6]), IllustState::Normal);

    const auto& items = Tabula::Items::Instance().Rows;
    EXPECT_TRUE(ExtendObject::IsFree(items[0]));
    EXPECT_TRUE(ExtendObject::IsFree(items[9]));
    EXPECT_FALSE(ExtendObject::IsFree(items[10]));
    EXPECT_FALSE(ExtendObject::IsFree(items[20]));
}

}  // namespace
