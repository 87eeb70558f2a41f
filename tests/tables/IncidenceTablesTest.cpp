// The order-incidence table: its runs of codes and every shop customer's shares.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "tables/Tabula.h"

namespace {

using ::testing::ElementsAreArray;

std::vector<float> SharesOf(int customer) {
    std::vector<float> shares;
    for (const auto& row : Tabula::IncidenceProducts::Instance().Rows)
        if (row._ShopCustomerID == customer) shares.push_back(row._Incidence);
    return shares;
}

TEST(IncidenceTable, RunsOfCodes) {
    const auto& rows = Tabula::IncidenceProducts::Instance().Rows;
    ASSERT_EQ(rows.size(), 575u);
    std::set<std::pair<int, int>> pairs;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        EXPECT_EQ(row._IncidenceProductID, static_cast<int>(i) + 1);
        const int c = row._ShopCustomerID;
        const int firstProduct = c <= 6 ? 1 : c <= 14 ? 18 : c <= 21 ? 35 : 52;
        EXPECT_GE(row._ShopProductID, firstProduct) << i;
        EXPECT_LT(row._ShopProductID, firstProduct + 17) << i;
        EXPECT_TRUE(pairs.emplace(c, row._ShopProductID).second) << "pair occurs twice at row " << i + 1;
        if (i > 0) {
            const auto& before = rows[i - 1];
            EXPECT_TRUE(before._ShopCustomerID < c ||
                        (before._ShopCustomerID == c && before._ShopProductID < row._ShopProductID))
                << "rows out of order at " << i + 1;
        }
    }
    for (int c = 1; c <= 34; ++c) EXPECT_EQ(SharesOf(c).size(), (c >= 7 && c <= 9) ? 16u : 17u) << c;
    for (int c : {7, 8, 9}) EXPECT_FALSE(pairs.contains({c, 27})) << c;
    EXPECT_EQ(rows.front()._ShopCustomerID, 1);
    EXPECT_EQ(rows.back()._ShopCustomerID, 34);
    EXPECT_EQ(rows.back()._ShopProductID, 68);
    EXPECT_EQ(rows.back()._Incidence, 5.0f);
}

TEST(IncidenceTable, SharesAddUpAndFollowTheRules) {
    int zeros = 0;
    float largest = 0;
    for (int c = 1; c <= 34; ++c) {
        float sum = 0;
        for (float share : SharesOf(c)) {
            sum += share;  // every share is a multiple of 0.5, so the float sum is exact
            EXPECT_EQ(share * 2, static_cast<float>(static_cast<int>(share * 2))) << c;
            if (share == 0) {
                ++zeros;
                EXPECT_LE(c, 14);
            }
            largest = std::max(largest, share);
        }
        EXPECT_EQ(sum, 100.0f) << "shop customer " << c;
    }
    EXPECT_EQ(zeros, 28);
    EXPECT_EQ(largest, 62.0f);

    std::map<float, std::set<std::pair<int, int>>> halves;
    for (const auto& row : Tabula::IncidenceProducts::Instance().Rows)
        if (row._Incidence != static_cast<float>(static_cast<int>(row._Incidence)))
            halves[row._Incidence].emplace(row._ShopCustomerID, row._ShopProductID);
    EXPECT_EQ(halves.size(), 2u);
    EXPECT_EQ(halves[0.5f], (std::set<std::pair<int, int>>{{4, 7}, {4, 8}, {4, 9}, {4, 11}}));
    EXPECT_EQ(halves[1.5f], (std::set<std::pair<int, int>>{{16, 41}, {16, 42}}));
}

TEST(IncidenceTable, QuotedShares) {
    EXPECT_THAT(SharesOf(1), ElementsAreArray<float>({30, 50, 3, 1, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 1, 3, 3}));
    EXPECT_THAT(SharesOf(7), ElementsAreArray<float>({10, 62, 3, 1, 1, 1, 1, 1, 1, 3, 3, 4, 2, 1, 3, 3}));
    EXPECT_THAT(SharesOf(19), ElementsAreArray<float>({5, 5, 10, 10, 10, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}));
    for (int c = 22; c <= 34; ++c)
        EXPECT_THAT(SharesOf(c), ElementsAreArray<float>({5, 5, 5, 5, 5, 10, 10, 10, 5, 5, 5, 5, 5, 5, 5, 5, 5})) << c;
    const auto* row58 = Tabula::IncidenceProducts::Instance().GetRow("ID_58");
    ASSERT_NE(row58, nullptr);
    EXPECT_EQ(row58->_ShopCustomerID, 4);
    EXPECT_EQ(row58->_ShopProductID, 7);
    EXPECT_EQ(row58->_Incidence, 0.5f);
}

}  // namespace
