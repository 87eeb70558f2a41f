// Products, shop grades and appeal levels: the rows the economy is built on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "tables/Tabula.h"

namespace {

struct ProductCase {
    int id;
    std::string name;
    int type, shopLevel;
};

TEST(EconomyTables, Products) {
    const ProductCase expected[] = {
        {1, "烏龍茶", 1, 1}, {2, "ビール", 1, 1}, {3, "ウイスキー", 1, 1}, {4, "焼酎", 1, 2},
        {5, "カクテル", 1, 2}, {6, "テキーラ", 1, 2}, {7, "日本酒", 1, 2}, {8, "ワイン", 1, 3},
        {9, "高級ブランデー", 1, 3}, {10, "シャンパン", 1, 3}, {11, "ドンペリ", 1, 3},
        {12, "アルマンド\u3000ゴールド", 1, 4}, {13, "アルマンド\u3000銀", 1, 4}, {14, "アルマンド\u3000赤", 1, 4},
        {15, "アルマンド\u3000黒", 1, 4}, {16, "焼きそば", 2, 1}, {17, "お菓子", 2, 1}, {18, "アイス", 2, 2},
        {19, "フライドポテト", 2, 2}, {20, "ケーキ", 2, 3}, {21, "チーズ盛合せ", 2, 3}, {22, "ピザ", 2, 4},
        {23, "フルーツ盛合せ", 2, 4}, {24, "ローストビーフ", 2, 4},
    };
    const auto& rows = Tabula::Products::Instance().Rows;
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]._ProductID, expected[i].id);
        EXPECT_EQ(rows[i]._Name, expected[i].name) << expected[i].id;
        EXPECT_EQ(rows[i]._Type, expected[i].type) << expected[i].id;
        EXPECT_EQ(rows[i]._ShopLevel, expected[i].shopLevel) << expected[i].id;
    }
}

TEST(EconomyTables, ShopGrades) {
    struct Grade {
        int id;
        std::string name;
        int unlockLevel, cost, tableSize;
    };
    const Grade expected[] = {
        {1, "Level 1", 0, 0, 10}, {2, "Level 2", 2, 10000, 15}, {3, "Level 3", 5, 500000, 24}, {4, "Level 4", 7, 10000000, 35}};
    const auto& rows = Tabula::Shops::Instance().Rows;
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]._ShopID, expected[i].id);
        EXPECT_EQ(rows[i]._Name, expected[i].name);
        EXPECT_EQ(rows[i]._UnlockLevel, expected[i].unlockLevel);
        EXPECT_EQ(rows[i]._Cost, expected[i].cost);
        EXPECT_EQ(rows[i]._TableSize, expected[i].tableSize);
    }
    EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [](const auto& row) { return row._ShopID == 5; }));
}

// The appeal level for a total: the last row whose threshold the total reaches.
// A negative total counts as 0, so the first row (threshold 0) always matches.
int LevelFor(std::int64_t points) {
    points = std::max<std::int64_t>(points, 0);
    int level = 0;
    for (const auto& row : Tabula::Levels::Instance().Rows)
        if (row._AppealPoint <= points) level = row._LevelID;
    return level;
}

TEST(EconomyTables, LevelThresholds) {
    const std::int32_t thresholds[] = {0, 100, 500, 1600, 10000, 44000, 284000, 1284000, 5284000, 15284000};
    const auto& rows = Tabula::Levels::Instance().Rows;
    ASSERT_EQ(rows.size(), std::size(thresholds));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]._LevelID, static_cast<int>(i) + 1);
        EXPECT_EQ(rows[i]._AppealPoint, thresholds[i]);
    }
    const std::pair<std::int64_t, int> cases[] = {
        {-50, 1}, {0, 1}, {99, 1}, {100, 2}, {499, 2}, {500, 3}, {1599, 3}, {1600, 4}, {9999, 4}, {10000, 5},
        {43999, 5}, {44000, 6}, {284000, 7}, {1283999, 7}, {1284000, 8}, {5284000, 9}, {15283999, 9},
        {15284000, 10}, {2147483647, 10}};
    for (auto [points, level] : cases) EXPECT_EQ(LevelFor(points), level) << points;
    // The top level has no next row.
    EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [](const auto& row) { return row._LevelID == 11; }));
}

}  // namespace
