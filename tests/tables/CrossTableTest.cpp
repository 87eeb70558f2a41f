// What ties the tables together: customers' wanted products, items and their album
// cards, the paid-currency packs and their store ids.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/SystemManager.h"
#include "core/Utilities/ItemType.h"
#include "tables/Tabula.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::vector<std::int32_t> AllProducts() {
    std::vector<std::int32_t> ids;
    for (int i = 1; i <= 24; ++i) ids.push_back(i);
    return ids;
}

TEST(CrossTable, Customers) {
    struct Expected {
        std::string name, object;
        int mustLevel;
        std::vector<std::int32_t> products;
        bool enabled;
    };
    const Expected expected[] = {
        {"チヤラオトヤ", "Rovizev", 1, {1, 2, 16}, true},
        {"マルオタクヤ", "Otaku", 1, {1, 2, 3, 16}, true},
        {"サギノシロウ", "Sagino", 1, {1, 2, 3, 4, 6}, true},
        {"アオイ", "Salvora", 1, {3, 5, 6, 17, 18}, true},
        {"イチノジョウセイヤ", "Host", 1, {3, 4, 5, 6, 7, 18, 19}, true},
        {"ジュンペイ", "President", 1, {2, 3, 4, 8, 9, 10, 11, 20}, true},
        {"サトウアツシ", "Yakuza", 1, {3, 6, 7, 8, 9, 16, 17, 21}, true},
        {"カネモチvuキ", "Tachi", 1, {5, 6, 8, 9, 10, 11, 20, 21, 23}, true},
        {"フドウサンペイ", "Fudou", 1, {3, 4, 12, 13, 14, 15, 22, 23, 24}, true},
        {"Tevri", "Tevri", 1, AllProducts(), true},
        {"vu1", "", 0, AllProducts(), false},
        {"vu2", "", 0, AllProducts(), false},
        {"vu3", "", 0, AllProducts(), false},
    };
    const auto& customers = Tabula::Customers::Instance();
    ASSERT_EQ(customers.Rows.size(), std::size(expected));
    std::set<std::string> eventArt;
    for (std::size_t i = 0; i < customers.Rows.size(); ++i) {
        const auto& row = customers.Rows[i];
        const int id = static_cast<int>(i) + 1;
        EXPECT_EQ(row._CustomerID, id);
        EXPECT_EQ(customers.GetRow("ID_" + std::to_string(id)), &row);
        EXPECT_EQ(row._Name, expected[i].name) << id;
        if (!expected[i].object.empty()) {
            EXPECT_EQ(row._Object, expected[i].object) << id;
        }
        EXPECT_EQ(row._MustLevel, expected[i].mustLevel) << id;
        EXPECT_EQ(row._MustProducts, expected[i].products) << id;
        EXPECT_EQ(row._Enable, expected[i].enabled) << id;
        EXPECT_FALSE(row._Description.empty()) << id;
        if (id >= 11) eventArt.insert(row._Object);
    }
    // Three distinct art names for the event customers, none shared with the regulars.
    EXPECT_EQ(eventArt.size(), 3u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(eventArt.contains(customers.Rows[i]._Object));
        EXPECT_FALSE(customers.Rows[i]._Object.empty());
    }
}

TEST(CrossTable, EveryWantedProductExists) {
    const auto& products = Tabula::Products::Instance().Rows;
    for (const auto& customer : Tabula::Customers::Instance().Rows) {
        if (customer._CustomerID <= 9) {
            EXPECT_GE(customer._MustProducts.size(), 3u) << customer._CustomerID;
            EXPECT_LE(customer._MustProducts.size(), 9u) << customer._CustomerID;
        }
        for (std::int32_t wanted : customer._MustProducts)
            EXPECT_TRUE(std::any_of(products.begin(), products.end(), [&](const auto& p) { return p._ProductID == wanted; }))
                << "customer " << customer._CustomerID << " wants product " << wanted;
    }
}

TEST(CrossTable, Items) {
    struct Expected {
        Utilities::ItemType type;
        std::int32_t gameMoney, purchaseMoney, appealPoint;
    };
    using T = Utilities::ItemType;
    const Expected expected[] = {
        {T::Free, 10000, 0, 100},          {T::Free, 30000, 0, 400},           {T::Free, 50000, 0, 700},
        {T::Free, 80000, 0, 1500},         {T::Free, 150000, 0, 3500},         {T::Free, 600000, 0, 10000},
        {T::Free, 1200000, 0, 21000},      {T::Free, 6000000, 0, 110000},      {T::Free, 12000000, 0, 230000},
        {T::Free, 23000000, 0, 500000},    {T::Purchase, 12000000, 1, 8000},   {T::Purchase, 60000000, 5, 100000},
        {T::Purchase, 100000000, 8, 400000}, {T::Purchase, 170000000, 15, 1200000}, {T::Purchase, 500000000, 30, 3000000},
        {T::Special, 100000000, 10, 450},  {T::Special, 100000000, 10, 450},   {T::Special, 100000000, 10, 450},
        {T::Special, 100000000, 10, 450},  {T::Special, 100000000, 10, 450},   {T::Special, 100000000, 10, 450},
    };
    const auto& rows = Tabula::Items::Instance().Rows;
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]._ItemID, static_cast<int>(i) + 1);
        EXPECT_EQ(rows[i]._Type, static_cast<std::int32_t>(expected[i].type)) << i + 1;
        EXPECT_EQ(rows[i]._GameMoney, expected[i].gameMoney) << i + 1;
        EXPECT_EQ(rows[i]._PurchaseMoney, expected[i].purchaseMoney) << i + 1;
        EXPECT_EQ(rows[i]._AppealPoint, expected[i].appealPoint) << i + 1;
    }
    const std::string specialNames[] = {"バレンタインイベント", "コスプレイベント", "スカウトイベント", "ナンパイベント",
                                        "店長イベント", "店長イベント"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(rows[15 + i]._Name, specialNames[i]);
    EXPECT_EQ(rows[0]._Name, "ふつうの化粧品");
    EXPECT_EQ(rows[12]._Name, "花火大会");
    EXPECT_EQ(rows[14]._Name, "マンション");
}

TEST(CrossTable, Illustrations) {
    const auto& cards = Tabula::Illusts::Instance().Rows;
    ASSERT_EQ(cards.size(), 29u);
    const std::string names[] = {"魅力度初期値", "魅力度レベル2", "魅力度レベル3", "魅力度レベル4", "魅力度レベル5",
        "魅力度レベル6", "魅力度レベル7", "魅力度レベル8", "魅力度レベル9", "魅力度レベル10", "課金スイーツ", "課金レアチケ",
        "課金花火", "課金時計", "課金マンション", "誕生日イベント", "ドライブイベント", "イルミネーションイベント",
        "ふりそでイベント", "Tevriイベント", "１億達成時", "３億達成時", "コンプリートカード", "SP_1", "SP_2", "SP_3", "SP_4",
        "SP_5", "SP_6"};
    for (int id = 1; id <= 29; ++id) {
        const auto& card = cards[id - 1];
        const int unlockType = id <= 10 ? 1 : id <= 15 ? 2 : id <= 22 ? 3 : id == 23 ? 4 : 5;
        EXPECT_EQ(card._IllustsID, id);
        EXPECT_EQ(card._Name, names[id - 1]) << id;
        EXPECT_EQ(card._UnlockType, unlockType) << id;
        EXPECT_EQ(card._Level, id <= 10 ? id : 0) << id;
        EXPECT_EQ(card._Event, id >= 16 && id <= 23 ? id : 0) << id;
        EXPECT_EQ(card._Show, 0) << id;
        EXPECT_EQ(card._Name.starts_with("SP_"), unlockType == 5) << id;
    }
    // Each special event unlocks the card of its own value.
    using E = SystemManager::SpecialEvent;
    for (E event : {E::Birthday, E::Driving, E::Illumination, E::Kimono, E::Salvora_Tevri, E::TargetAmount_100000000,
                    E::TargetAmount_300000000, E::Complete})
        EXPECT_EQ(cards[static_cast<int>(event) - 1]._Event, static_cast<int>(event));
    // The complete-card rule counts the cards not named "SP_": 23 of them.
    EXPECT_EQ(std::count_if(cards.begin(), cards.end(), [](const auto& c) { return !c._Name.starts_with("SP_"); }), 23);
}

TEST(CrossTable, PaidItemsPointAtTheirCards) {
    const auto& cards = Tabula::Illusts::Instance().Rows;
    for (const auto& item : Tabula::Items::Instance().Rows) {
        std::vector<int> cardIds;
        for (const auto& card : cards)
            if (card._Item == item._ItemID) cardIds.push_back(card._IllustsID);
        if (item._PurchaseMoney > 0) {
            int expectedCard = item._ItemID <= 15 ? item._ItemID : item._ItemID + 8;  // 11-15 -> 11-15, 16-21 -> 24-29
            EXPECT_THAT(cardIds, ElementsAre(expectedCard)) << "item " << item._ItemID;
        } else {
            EXPECT_TRUE(cardIds.empty()) << "free item " << item._ItemID;
        }
    }
    for (const auto& card : cards) {
        if (card._Item != 0) {
            EXPECT_GE(card._Item, 11) << card._IllustsID;
        }
    }
}

TEST(CrossTable, ItemTabsInSheetOrder) {
    std::vector<int> free, purchase, special;
    for (const auto& item : Tabula::Items::Instance().Rows) {
        auto type = static_cast<Utilities::ItemType>(item._Type);
        (type == Utilities::ItemType::Free ? free : type == Utilities::ItemType::Purchase ? purchase : special)
            .push_back(item._ItemID);
    }
    EXPECT_THAT(free, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_THAT(purchase, ElementsAre(11, 12, 13, 14, 15));
    EXPECT_THAT(special, ElementsAre(16, 17, 18, 19, 20, 21));
}

TEST(CrossTable, PaidCurrencyPacks) {
    struct Pack {
        int count, freeCount, price;
        std::string digits;
        bool special;
    };
    const Pack expected[] = {{1, 0, 120, "001", false},   {6, 2, 480, "002", false},   {12, 5, 840, "003", false},
                             {30, 13, 2000, "004", false}, {60, 28, 3000, "005", false}, {125, 40, 6000, "006", false},
                             {8, 5, 360, "000", true}};
    const auto& dias = Tabula::Dias::Instance();
    ASSERT_EQ(dias.Rows.size(), std::size(expected));
    for (std::size_t i = 0; i < dias.Rows.size(); ++i) {
        const auto& row = dias.Rows[i];
        EXPECT_EQ(row._DiaID, static_cast<int>(i) + 1);
        EXPECT_EQ(row._Count, expected[i].count);
        EXPECT_EQ(row._FreeCount, expected[i].freeCount);
        EXPECT_EQ(row._Price, expected[i].price);
        EXPECT_EQ(row._Identifier, "jp.orVell.game.salvora.aoveth.product." + expected[i].digits);
        EXPECT_EQ(row._Special, expected[i].special);
    }
    // The store's ids differ only in the maker word's letter case, once, at the start.
    auto findByStoreId = [&](std::string id) -> const Tabula::DiasRow* {
        for (auto at = id.find("jp.orvell"); at != std::string::npos; at = id.find("jp.orvell", at + 1))
            id.replace(at, 9, "jp.orVell");
        return dias.FindFirst(&Tabula::DiasRow::_Identifier, id);
    };
    EXPECT_EQ(findByStoreId("jp.orvell.game.salvora.aoveth.product.003"), &dias.Rows[2]);
    EXPECT_EQ(findByStoreId("jp.orvell.game.salvora.aoveth.product.000"), dias.GetRow(Tabula::Dias::rowIds::ID_7));
    EXPECT_EQ(findByStoreId("jp.orvell.game.Salvora.aoveth.product.003"), nullptr);
}

}  // namespace
