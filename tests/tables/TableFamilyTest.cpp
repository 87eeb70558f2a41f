// The common shape of every table: one instance, rows in sheet order at fixed
// addresses, lookups by position and by row-id name, finding rows by their own number or a
// column, and the rows' text view.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "tables/Tabula.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

template <class Table>
class EveryTable : public ::testing::Test {};

using AllTables = ::testing::Types<Tabula::Customers, Tabula::Dias, Tabula::EventLines, Tabula::Illusts,
                                   Tabula::IncidenceProducts, Tabula::Items, Tabula::Languages, Tabula::Levels,
                                   Tabula::Lines, Tabula::ProductGrowthRates, Tabula::ProductReleaseRates,
                                   Tabula::Products, Tabula::Shops, Tabula::TextADs, Tabula::Tips, Tabula::Tutorials>;
TYPED_TEST_SUITE(EveryTable, AllTables);

TYPED_TEST(EveryTable, NamesRowsAndIdsAgree) {
    const auto& table = TypeParam::Instance();
    EXPECT_EQ(&table, &TypeParam::Instance());
    ASSERT_EQ(table.rowNames.size(), table.Rows.size());
    engine::LogCapture log;
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        const auto* byName = table.GetRow(table.rowNames[i]);
        const auto* byId = table.GetRow(static_cast<typename TypeParam::rowIds>(i));
        EXPECT_EQ(byName, &table.Rows[i]) << table.rowNames[i];
        EXPECT_EQ(byId, &table.Rows[i]) << i;
        EXPECT_EQ(table.GetGenRow(table.rowNames[i]), static_cast<const Tabula::ITabulaRow*>(&table.Rows[i]));
        EXPECT_EQ(table.GetGenRow(static_cast<typename TypeParam::rowIds>(i)),
                  static_cast<const Tabula::ITabulaRow*>(&table.Rows[i]));
    }
    EXPECT_THAT(log.Lines(), IsEmpty());
}

template <class Table>
class TablesWithAnIdColumn : public ::testing::Test {};

using NumberedTables = ::testing::Types<Tabula::Customers, Tabula::Dias, Tabula::EventLines, Tabula::Illusts,
                                        Tabula::IncidenceProducts, Tabula::Items, Tabula::Levels, Tabula::Lines,
                                        Tabula::Products, Tabula::Shops, Tabula::TextADs, Tabula::Tips, Tabula::Tutorials>;
TYPED_TEST_SUITE(TablesWithAnIdColumn, NumberedTables);

// A row's own number is the number in its row-id name, so the save data's numbers find the
// rows the ids name; a number no row has finds none, without a log line.
TYPED_TEST(TablesWithAnIdColumn, FindTakesTheRowWhoseOwnNumberItIs) {
    const auto& table = TypeParam::Instance();
    engine::LogCapture log;
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        const auto& row = table.Rows[i];
        const std::int32_t id = row.*TypeParam::RowType::IdColumn();
        EXPECT_EQ(table.rowNames[i], "ID_" + std::to_string(id));
        EXPECT_EQ(table.Find(id), &row) << id;
    }
    EXPECT_EQ(table.Find(-1), nullptr);
    EXPECT_EQ(table.Find(100000), nullptr);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST(TableFamily, FindFirstTakesTheFirstRowInSheetOrder) {
    const auto& tutorials = Tabula::Tutorials::Instance();
    const auto* first = tutorials.FindFirst(&Tabula::TutorialsRow::_Scene, 1);
    ASSERT_NE(first, nullptr);
    for (const auto& row : tutorials.Rows) {
        if (&row == first) break;
        EXPECT_NE(row._Scene, 1);
    }
    const auto& prices = Tabula::ProductGrowthRates::Instance();
    const auto* price = prices.FindFirst([](const Tabula::ProductGrowthRatesRow& row) { return row._Product_ID == 3 && row._Level == 2; });
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->_Product_ID, 3);
    EXPECT_EQ(price->_Level, 2);
    engine::LogCapture log;
    EXPECT_EQ(tutorials.FindFirst(&Tabula::TutorialsRow::_Scene, 99), nullptr);
    EXPECT_EQ(Tabula::Dias::Instance().FindFirst(&Tabula::DiasRow::_Identifier, std::string("no.such.pack")), nullptr);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST(TableFamily, RowCountsOfTheDataSet) {
    EXPECT_EQ(Tabula::Customers::Instance().Rows.size(), 13u);
    EXPECT_EQ(Tabula::Dias::Instance().Rows.size(), 7u);
    EXPECT_EQ(Tabula::EventLines::Instance().Rows.size(), 4u);
    EXPECT_EQ(Tabula::Illusts::Instance().Rows.size(), 29u);
    EXPECT_EQ(Tabula::IncidenceProducts::Instance().Rows.size(), 575u);
    EXPECT_EQ(Tabula::Items::Instance().Rows.size(), 21u);
    EXPECT_EQ(Tabula::Languages::Instance().Rows.size(), 471u);
    EXPECT_EQ(Tabula::Levels::Instance().Rows.size(), 10u);
    EXPECT_EQ(Tabula::Lines::Instance().Rows.size(), 177u);
    EXPECT_EQ(Tabula::ProductGrowthRates::Instance().Rows.size(), 720u);
    EXPECT_EQ(Tabula::ProductReleaseRates::Instance().Rows.size(), 1u);
    EXPECT_EQ(Tabula::Products::Instance().Rows.size(), 24u);
    EXPECT_EQ(Tabula::Shops::Instance().Rows.size(), 4u);
    EXPECT_EQ(Tabula::TextADs::Instance().Rows.size(), 4u);
    EXPECT_EQ(Tabula::Tips::Instance().Rows.size(), 22u);
    EXPECT_EQ(Tabula::Tutorials::Instance().Rows.size(), 44u);
}

TEST(TableFamily, RowIdValuesArePositions) {
    EXPECT_EQ(static_cast<int>(Tabula::Shops::rowIds::ID_1), 0);
    EXPECT_EQ(static_cast<int>(Tabula::Shops::rowIds::ID_4), 3);
    EXPECT_EQ(static_cast<int>(Tabula::Tutorials::rowIds::ID_0), 0);
    EXPECT_EQ(static_cast<int>(Tabula::ProductGrowthRates::rowIds::ID_151), 150);
    EXPECT_EQ(static_cast<int>(Tabula::ProductGrowthRates::rowIds::ID_720), 719);
    EXPECT_EQ(static_cast<int>(Tabula::ProductReleaseRates::rowIds::TYPE), 0);
    EXPECT_EQ(static_cast<int>(Tabula::Languages::rowIds::Customers_Name_ID_10), 438);
    EXPECT_EQ(static_cast<int>(Tabula::Languages::rowIds::ItemID_20), 440);
    EXPECT_EQ(static_cast<int>(Tabula::Languages::rowIds::ItemID_21), 459);
    EXPECT_EQ(static_cast<int>(Tabula::Languages::rowIds::LineID_165), 243);
    EXPECT_EQ(static_cast<int>(Tabula::Languages::rowIds::LineID_166), 452);
    EXPECT_EQ(static_cast<int>(Tabula::Languages::rowIds::Yen), 291);
    EXPECT_EQ(static_cast<int>(Tabula::Languages::rowIds::PrivacyPolicy), 469);
}

TEST(TableFamily, LookupsByPositionOutsideTheRowsLogAndGiveNoRow) {
    const auto& shops = Tabula::Shops::Instance();
    EXPECT_EQ(shops.GetRow(Tabula::Shops::rowIds::ID_4), &shops.Rows.back());
    for (int id : {4, -1, 1000}) {
        engine::LogCapture log;
        EXPECT_EQ(shops.GetRow(static_cast<Tabula::Shops::rowIds>(id)), nullptr);
        EXPECT_EQ(shops.GetGenRow(static_cast<Tabula::Shops::rowIds>(id)), nullptr);
        auto lines = log.Lines(engine::LogLevel::Error);
        ASSERT_EQ(lines.size(), 2u) << id;
        EXPECT_TRUE(lines[0].starts_with(std::to_string(id) + " not found: ")) << lines[0];
    }
}

TEST(TableFamily, LookupsByNameMatchExactlyOrLogAndGiveNoRow) {
    const auto& shops = Tabula::Shops::Instance();
    EXPECT_EQ(shops.GetRow("ID_1"), &shops.Rows.front());
    for (std::string name : {"id_1", "ID_99", "", " ID_1", "ID_1 ", "0", "ID_1,ID_2", "ID_01"}) {
        engine::LogCapture log;
        EXPECT_EQ(shops.GetRow(name), nullptr) << name;
        EXPECT_EQ(shops.GetGenRow(name), nullptr) << name;
        const std::string line = name + " is not a member of the rowIds enumeration.";
        EXPECT_THAT(log.Lines(engine::LogLevel::Error), ElementsAre(line, line));
    }
}

TEST(TableFamily, RowsKeepTheirIdentity) {
    const auto* cheer = Tabula::Products::Instance().GetRow(Tabula::Products::rowIds::ID_11);
    EXPECT_EQ(cheer, Tabula::Products::Instance().GetRow(Tabula::Products::rowIds::ID_11));
    EXPECT_EQ(cheer, Tabula::Products::Instance().GetRow("ID_11"));
    EXPECT_EQ(cheer, &Tabula::Products::Instance().Rows[10]);
    const auto* onceOnly = Tabula::Dias::Instance().GetRow(Tabula::Dias::rowIds::ID_7);
    EXPECT_EQ(onceOnly, &Tabula::Dias::Instance().Rows[6]);
}

TEST(TableFamily, RowTextView) {
    const auto& first = Tabula::Shops::Instance().Rows.front();
    EXPECT_EQ(first.Length(), 5);
    EXPECT_EQ(first[0], "1");
    EXPECT_EQ(first[1], "Level 1");
    EXPECT_EQ(first.GetStringDataByIndex(4), "10");
    EXPECT_EQ(first[5], "");
    EXPECT_EQ(first[-1], "");
    EXPECT_EQ(first.GetStringData("TableSize"), "10");
    const Tabula::ITabulaRow& generic = first;
    for (std::string_view unknown : {"_TableSize", "tablesize", "TABLESIZE", "", "TableSize "})
        EXPECT_EQ(generic.GetStringData(unknown), "") << unknown;
    EXPECT_EQ(first.ToString(), "{ShopID : 1} {Name : Level 1} {UnlockLevel : 0} {Cost : 0} {TableSize : 10} ");

    EXPECT_EQ(Tabula::Levels::Instance().Rows.front().Length(), 2);
    EXPECT_EQ(Tabula::Languages::Instance().Rows.front().Length(), 4);

    const auto& customer1 = Tabula::Customers::Instance().Rows.front();
    EXPECT_EQ(customer1.GetStringData("Enable"), "True");
    EXPECT_EQ(customer1.GetStringData("MustProducts"), "1,2,16");
    EXPECT_EQ(Tabula::Dias::Instance().Rows.front().GetStringData("Special"), "False");
    EXPECT_EQ(Tabula::IncidenceProducts::Instance().Rows.front().GetStringData("Incidence"), "30");

    const auto* type = Tabula::ProductReleaseRates::Instance().GetRow("TYPE");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->Length(), 3);
    EXPECT_EQ(type->GetStringData("ProductID"), "int");
    EXPECT_EQ(type->GetStringData("Level"), "1");
    EXPECT_EQ(type->GetStringData("Ratio"), "");
    engine::LogCapture log;
    EXPECT_EQ(Tabula::ProductReleaseRates::Instance().GetRow("ID_1"), nullptr);
    EXPECT_EQ(log.Count(), 1u);
}

}  // namespace
