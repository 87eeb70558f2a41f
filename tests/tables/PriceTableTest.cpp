// The product price table: every row against the price rules it was derived from,
// the quoted rows, and the 64-bit range its readers need.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tables/Tabula.h"

namespace {

std::int64_t Price(std::string_view text) {
    std::int64_t value = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << "price text '" << text << "'";
    return value;
}

// Per product: rank-1 selling price, rank-1 purchase price, price curve, and the
// selling-price steps from rank to rank ("+50 x2" means +50 at each of two ranks).
struct PriceRule {
    std::int64_t sellAtRank1, buyAtRank1;
    char curve;
    std::string steps;
};

const PriceRule kRules[24] = {
    {150, 500, 'A', "50x2 100x2 50 250x10 500x14"},
    {300, 1000, 'B', "150x3 250x7 500x11 1000x5 2000 2500x2"},
    {500, 3000, 'C', "250x8 500x5 1000x13 2000 5000x2"},
    {1000, 7500, 'D', "500 700x2 1900x4 1500x7 3000x10 4000x4 8000"},
    {1500, 30000, 'E', "800x2 900 2500 1500 2000 3000x8 6000 4000x4 14000 5000x8 10000"},
    {2000, 250000, 'F', "2500x6 3000x5 4000x5 5000x4 8000x6 10000x3"},
    {4000, 500000, 'G', "3000x6 6000x4 7000x8 8000x3 10000x3 12000x4 16000"},
    {8000, 1500000, 'G', "7000x7 10000x7 13000x6 15000x5 20000x4"},
    {10000, 2500000, 'G', "10000x6 13000x3 15000x5 16000x3 18000x5 20000x3 23000 25000 30000 40000"},
    {20000, 5000000, 'H', "20000x9 25000x8 30000x4 40000x7 50000"},
    {50000, 10000000, 'I', "25000x10 50000x10 100000x7 250000x2"},
    {100000, 15000000, 'I', "25000x6 50000x7 100000x7 150000x9"},
    {150000, 20000000, 'I', "30000x5 50000x5 100000x10 150000x5 200000x4"},
    {250000, 25000000, 'I', "50000x5 100000x15 200000x9"},
    {500000, 30000000, 'I', "100000x15 200000x13 400000"},
    {250, 1500, 'C', "250x3 500 250x2 500x14 1000x3 2000x5 3000"},
    {2500, 7500, 'B', "2500x6 3500x10 7500x6 12500x7"},
    {3000, 200000, 'D', "3000x9 5000x6 7500x4 10000x4 20000x6"},
    {5000, 300000, 'D', "5000x9 10000x10 15000x10"},
    {9000, 100000, 'D', "7000x4 8000x4 10000x5 11000x2 13000x3 20000x11"},
    {10000, 500000, 'D', "12000 11000x6 12000x5 14000x5 17000x7 23000x3 24000 30000"},
    {15000, 1000000, 'E', "12000x11 13000x3 14000 20000x5 30000x9"},
    {20000, 1500000, 'E', "13000x7 19000x4 23000x3 24000x3 30000x5 35000x4 32000 50000x2"},
    {30000, 2500000, 'E', "15000x4 20000x6 30000x5 40000x6 50000x8"},
};

// Multipliers k(2) .. k(30): the purchase price of rank L is the selling price of rank L times k(L).
std::vector<std::int64_t> Curve(char name) {
    const char* text = "";
    switch (name) {
        case 'A': text = "5 6 7 8 9 10 11 12 13 14 15 19 23 25 30 35 40 45 50 55 60 70 80 100 120 140 160 180 200"; break;
        case 'B': text = "5 6 7 8 9 10 11 12 15 18 21 25 29 33 40 50 60 80 100 125 150 175 200 225 250 275 300 325 350"; break;
        case 'C': text = "5 6 8 10 12 15 20 25 30 40 50 60 70 80 100 125 150 175 200 225 250 300 350 400 450 500 600 700 800"; break;
        case 'D': text = "7 8 9 10 11 12 13 14 15 20 30 40 50 60 70 80 90 100 150 200 250 300 350 400 450 500 550 600 650"; break;
        case 'E': text = "20 21 22 23 25 30 35 40 45 50 60 70 80 90 100 150 200 250 300 350 500 650 800 950 1100 1250 1400 1550 2000"; break;
        case 'F': text = "20 21 22 23 25 30 35 40 45 50 60 80 100 150 200 250 300 400 500 600 700 900 1100 1300 1500 1700 1900 2100 2500"; break;
        case 'G': text = "20 21 22 23 30 45 60 75 90 110 120 140 160 190 240 300 400 500 600 700 900 1100 1300 1500 1750 2000 2300 2600 3000"; break;
        case 'H': text = "150 175 200 225 250 275 300 325 350 375 400 500 600 700 800 900 1000 1300 1600 1900 2200 2500 3000 3500 4000 4500 5000 5500 6000"; break;
        case 'I': text = "150 200 250 300 350 450 550 650 750 1000 1250 1500 1750 2000 2500 3000 3500 4000 4500 5000 5500 6000 6500 7000 7500 8000 8500 9000 9500"; break;
    }
    std::vector<std::int64_t> k;
    std::istringstream in(text);
    for (std::int64_t value; in >> value;) k.push_back(value);
    return k;
}

std::vector<std::int64_t> SellingPrices(const PriceRule& rule) {
    std::vector<std::int64_t> prices{rule.sellAtRank1};
    std::istringstream in(rule.steps);
    for (std::string step; in >> step;) {
        auto x = step.find('x');
        std::int64_t amount = std::stoll(step.substr(0, x));
        int times = x == std::string::npos ? 1 : std::stoi(step.substr(x + 1));
        for (int i = 0; i < times; ++i) prices.push_back(prices.back() + amount);
    }
    return prices;
}

TEST(PriceTable, EveryRowFollowsThePriceRules) {
    const auto& rows = Tabula::ProductGrowthRates::Instance().Rows;
    ASSERT_EQ(rows.size(), 720u);
    for (int product = 1; product <= 24; ++product) {
        const PriceRule& rule = kRules[product - 1];
        auto sell = SellingPrices(rule);
        auto k = Curve(rule.curve);
        ASSERT_EQ(sell.size(), 30u) << product;
        ASSERT_EQ(k.size(), 29u) << rule.curve;
        for (int rank = 1; rank <= 30; ++rank) {
            const auto& row = rows[(product - 1) * 30 + rank - 1];
            std::int64_t buy = rank == 1 ? rule.buyAtRank1 : sell[rank - 1] * k[rank - 2];
            EXPECT_EQ(row._Product_ID, product);
            EXPECT_EQ(row._Level, rank);
            EXPECT_EQ(row._SellingPrice, std::to_string(sell[rank - 1])) << "product " << product << " rank " << rank;
            EXPECT_EQ(row._PurchasePrice, std::to_string(buy)) << "product " << product << " rank " << rank;
        }
    }
}

TEST(PriceTable, QuotedRows) {
    struct Quoted {
        std::string_view id;
        int product, rank;
        std::string sell, buy;
    };
    const Quoted quoted[] = {
        {"ID_1", 1, 1, "150", "500"},          {"ID_2", 1, 2, "200", "1000"},
        {"ID_30", 1, 30, "10000", "2000000"},  {"ID_151", 6, 1, "2000", "250000"},
        {"ID_152", 6, 2, "4500", "90000"},     {"ID_450", 15, 30, "5000000", "47500000000"},
        {"ID_720", 24, 30, "1000000", "2000000000"},
    };
    for (const auto& q : quoted) {
        const auto* row = Tabula::ProductGrowthRates::Instance().GetRow(q.id);
        ASSERT_NE(row, nullptr) << q.id;
        EXPECT_EQ(row->_Product_ID, q.product) << q.id;
        EXPECT_EQ(row->_Level, q.rank) << q.id;
        EXPECT_EQ(row->_SellingPrice, q.sell) << q.id;
        EXPECT_EQ(row->_PurchasePrice, q.buy) << q.id;
    }
    // Rank 2 and rank 30 of every product, as the summary quotes them.
    const std::int64_t rank2[24][2] = {{200, 1000}, {450, 2250}, {750, 3750}, {1500, 10500}, {2300, 46000},
        {4500, 90000}, {7000, 140000}, {15000, 300000}, {20000, 400000}, {40000, 6000000}, {75000, 11250000},
        {125000, 18750000}, {180000, 27000000}, {300000, 45000000}, {600000, 90000000}, {500, 2500}, {5000, 25000},
        {6000, 42000}, {10000, 70000}, {16000, 112000}, {22000, 154000}, {27000, 540000}, {33000, 660000}, {45000, 900000}};
    const std::int64_t rank30[24][2] = {{10000, 2000000}, {20000, 7000000}, {30000, 24000000}, {75000, 48750000},
        {120000, 240000000}, {150000, 375000000}, {220000, 660000000}, {360000, 1080000000}, {500000, 1500000000},
        {850000, 5100000000}, {2000000, 19000000000}, {2650000, 25175000000}, {3100000, 29450000000},
        {3800000, 36100000000}, {5000000, 47500000000}, {25000, 20000000}, {185000, 64750000}, {250000, 162500000},
        {300000, 195000000}, {400000, 260000000}, {460000, 299000000}, {570000, 1140000000}, {750000, 1500000000},
        {1000000, 2000000000}};
    const auto& rows = Tabula::ProductGrowthRates::Instance().Rows;
    for (int p = 0; p < 24; ++p) {
        EXPECT_EQ(Price(rows[p * 30 + 1]._SellingPrice), rank2[p][0]) << p + 1;
        EXPECT_EQ(Price(rows[p * 30 + 1]._PurchasePrice), rank2[p][1]) << p + 1;
        EXPECT_EQ(Price(rows[p * 30 + 29]._SellingPrice), rank30[p][0]) << p + 1;
        EXPECT_EQ(Price(rows[p * 30 + 29]._PurchasePrice), rank30[p][1]) << p + 1;
    }
}

TEST(PriceTable, PricesNeedSixtyFourBits) {
    const auto& rows = Tabula::ProductGrowthRates::Instance().Rows;
    constexpr std::int64_t int32Max = 2147483647;
    std::int64_t largest = 0, largestWithin32 = 0, smallestBeyond32 = INT64_MAX;
    int beyond32 = 0;
    for (const auto& row : rows) {
        for (const std::string* text : {&row._SellingPrice, &row._PurchasePrice}) {
            EXPECT_FALSE(text->empty());
            EXPECT_NE(text->front(), '0') << *text;
            EXPECT_EQ(Price(*text) % 50, 0) << *text;
        }
        EXPECT_LE(Price(row._SellingPrice), int32Max);
        std::int64_t buy = Price(row._PurchasePrice);
        largest = std::max(largest, buy);
        if (buy > int32Max) {
            ++beyond32;
            smallestBeyond32 = std::min(smallestBeyond32, buy);
        } else {
            largestWithin32 = std::max(largestWithin32, buy);
        }
    }
    EXPECT_EQ(largest, 47500000000);
    EXPECT_EQ(beyond32, 83);
    EXPECT_EQ(largestWithin32, 2000000000);
    EXPECT_EQ(smallestBeyond32, 2240000000);
    EXPECT_EQ(rows[10 * 30 - 6]._PurchasePrice, "2240000000");  // product 10, rank 25
}

TEST(PriceTable, PricesRiseWithTheRank) {
    const auto& rows = Tabula::ProductGrowthRates::Instance().Rows;
    const std::vector<int> dearerToStock = {6, 7, 8, 9, 18, 19, 21, 22, 23, 24};
    for (int product = 1; product <= 24; ++product) {
        const auto* rank1 = &rows[(product - 1) * 30];
        bool stockingIsDearer = Price(rank1[0]._PurchasePrice) > Price(rank1[1]._PurchasePrice);
        EXPECT_EQ(stockingIsDearer, std::find(dearerToStock.begin(), dearerToStock.end(), product) != dearerToStock.end())
            << product;
        for (int rank = 2; rank <= 30; ++rank) {
            EXPECT_GT(Price(rank1[rank - 1]._SellingPrice), Price(rank1[rank - 2]._SellingPrice)) << product << "/" << rank;
            if (rank > 2) {
                EXPECT_GT(Price(rank1[rank - 1]._PurchasePrice), Price(rank1[rank - 2]._PurchasePrice)) << product << "/" << rank;
            }
        }
    }
    // No rank 31: the search for the rank after the top finds nothing.
    EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [](const auto& row) { return row._Level > 30 || row._Level < 1; }));
}

}  // namespace
