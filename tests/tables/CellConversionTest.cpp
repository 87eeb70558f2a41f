// Cell conversion as the tables are built: the values, the failure lines and the defaults.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "tables/Tabula.h"
#include "tables/generated/CustomersCells.h"
#include "tables/generated/DiasCells.h"
#include "tables/generated/EventLinesCells.h"
#include "tables/generated/IllustsCells.h"
#include "tables/generated/IncidenceProductsCells.h"
#include "tables/generated/ItemsCells.h"
#include "tables/generated/LanguagesCells.h"
#include "tables/generated/LevelsCells.h"
#include "tables/generated/LinesCells.h"
#include "tables/generated/ProductGrowthRatesCells.h"
#include "tables/generated/ProductReleaseRatesCells.h"
#include "tables/generated/ProductsCells.h"
#include "tables/generated/ShopsCells.h"
#include "tables/generated/TextADsCells.h"
#include "tables/generated/TipsCells.h"
#include "tables/generated/TutorialsCells.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct IntCase {
    std::string_view cell;
    bool ok;
    std::int32_t value;
};

TEST(CellConversion, IntegerCells) {
    const IntCase cases[] = {
        {"0", true, 0},
        {"10000000", true, 10000000},
        {"-12", true, -12},
        {"+7", true, 7},
        {"  42 ", true, 42},
        {"2147483647", true, std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", true, std::numeric_limits<std::int32_t>::min()},
        {"2147483648", false, 0},
        {"47500000000", false, 0},
        {"", false, 0},
        {" ", false, 0},
        {"-", false, 0},
        {"abc", false, 0},
        {"12a", false, 0},
        {"1 2", false, 0},
        {"1.5", false, 0},
        {"\xE3\x80\x80" "5", false, 0},  // ideographic space is no blank for a number
    };
    for (const auto& c : cases) {
        std::int32_t value = -99;
        EXPECT_EQ(Tabula::cells::ParseInt32(c.cell, value), c.ok) << "cell '" << c.cell << "'";
        if (c.ok) {
            EXPECT_EQ(value, c.value) << "cell '" << c.cell << "'";
        }
    }
}

TEST(CellConversion, FloatCells) {
    const std::pair<std::string_view, float> good[] = {
        {"30.00", 30.0f}, {"0.50", 0.5f}, {"1.50", 1.5f}, {"5", 5.0f}, {" -2.25 ", -2.25f}, {"+1e2", 100.0f}, {".5", 0.5f}};
    for (auto [cell, expected] : good) {
        float value = -1;
        ASSERT_TRUE(Tabula::cells::ParseFloat(cell, value)) << cell;
        EXPECT_EQ(value, expected) << cell;
    }
    for (std::string_view bad : {"", "abc", "1,5", "inf", "nan", "1e", "1.2.3", "."}) {
        float value = 0;
        EXPECT_FALSE(Tabula::cells::ParseFloat(bad, value)) << "cell '" << bad << "'";
    }
}

TEST(CellConversion, TruthCells) {
    const std::pair<std::string_view, bool> good[] = {
        {"TRUE", true}, {"FALSE", false}, {"true", true}, {"false", false}, {"True", true}, {" fAlSe ", false}};
    for (auto [cell, expected] : good) {
        bool value = !expected;
        ASSERT_TRUE(Tabula::cells::ParseBool(cell, value)) << cell;
        EXPECT_EQ(value, expected) << cell;
    }
    for (std::string_view bad : {"", "yes", "1", "0", "truee", "T"}) {
        bool value = false;
        EXPECT_FALSE(Tabula::cells::ParseBool(bad, value)) << "cell '" << bad << "'";
    }
}

TEST(CellConversion, TrimRemovesUnicodeWhiteSpaceAtTheEdgesOnly) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"  Level 1  ", "Level 1"},
        {"\t\n\r\v\f x \n", "x"},
        {"\xE3\x80\x80" "所持数" "\xE3\x80\x80", "所持数"},                                    // U+3000
        {"\xC2\xA0" "a" "\xC2\x85", "a"},                                                       // U+00A0, U+0085
        {"\xE2\x80\x80" "a" "\xE2\x80\x8A" "\xE2\x80\xA8" "\xE2\x80\xA9", "a"},                // U+2000, U+200A, U+2028, U+2029
        {"\xE1\x9A\x80" "a" "\xE2\x80\xAF" "\xE2\x81\x9F", "a"},                               // U+1680, U+202F, U+205F
        {"アルマンド" "\xE3\x80\x80" "ゴールド", "アルマンド" "\xE3\x80\x80" "ゴールド"},          // inner space stays
        {"line one\nline two", "line one\nline two"},
        {"\xE2\x80\x8B" "a" "\xE2\x80\x8B", "\xE2\x80\x8B" "a" "\xE2\x80\x8B"},                // U+200B is not white space
        {" \xE3\x80\x80 ", ""},
        {"", ""},
    };
    for (auto [cell, expected] : cases) EXPECT_EQ(Tabula::cells::TrimWhiteSpace(cell), expected) << "cell '" << cell << "'";
}

TEST(CellConversion, BadCellsLogOneLineAndKeepTheDefault) {
    engine::LogCapture log;
    const std::array<std::string_view, 5> cells{"1", " Level 9 ", "0", "abc", ""};
    Tabula::ShopsRow row("ID_9", cells);
    EXPECT_EQ(row._ShopID, 1);
    EXPECT_EQ(row._Name, "Level 9");
    EXPECT_EQ(row._Cost, 0);
    EXPECT_EQ(row._TableSize, 0);
    EXPECT_THAT(log.Lines(engine::LogLevel::Error),
                ElementsAre("Failed To Convert _Cost string: abc to int", "Failed To Convert _TableSize string:  to int"));
}

TEST(CellConversion, ListAndTruthColumns) {
    struct Case {
        std::string_view mustProducts, enable;
        std::vector<std::int32_t> products;
        bool enabled;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"2,3,4,8,9,10,11,20,", "TRUE", {2, 3, 4, 8, 9, 10, 11, 20}, true, {}},
        {"2,3,,4,", "false", {2, 3, 4}, false, {}},
        {"", "FALSE", {}, false, {}},
        {",,", "TRUE", {}, true, {}},
        {"2,x", "TRUE", {2, 0}, true, {"Failed To Convert _MustProducts string: x to int"}},
        {"1, 2 ,3", "yes", {1, 2, 3}, false, {"Failed To Convert _Enable string: yes to bool"}},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        const std::array<std::string_view, 7> cells{"6", "n", "d", "o", "1", c.mustProducts, c.enable};
        Tabula::CustomersRow row("ID_6", cells);
        EXPECT_EQ(row._MustProducts, c.products) << c.mustProducts;
        EXPECT_EQ(row._Enable, c.enabled) << c.enable;
        EXPECT_EQ(log.Lines(engine::LogLevel::Error), c.lines) << c.mustProducts;
    }
}

TEST(CellConversion, FloatColumnLogsAsFloat) {
    engine::LogCapture log;
    const std::array<std::string_view, 4> cells{"1", "2", "3", "0,5"};
    Tabula::IncidenceProductsRow row("ID_1", cells);
    EXPECT_EQ(row._Incidence, 0.0f);
    EXPECT_THAT(log.Lines(engine::LogLevel::Error), ElementsAre("Failed To Convert _Incidence string: 0,5 to float"));
}

TEST(CellConversion, OnlyTheEnglishLanguageColumnKeepsItsEdges) {
    const std::array<std::string_view, 4> cells{" 円 ", " yen", "\xE3\x80\x80" "日元 ", " 日圓\n"};
    Tabula::LanguagesRow row("Yen", cells);
    EXPECT_EQ(row._Japanase, "円");
    EXPECT_EQ(row._English, " yen");
    EXPECT_EQ(row._Simplifiedcharacters, "日元");
    EXPECT_EQ(row._TraditionalChinese, "日圓");
}

// Builds every row of a sheet afresh from its generated cells, so the check does not
// depend on whether the shared table was already built by another test.
template <class Row, class Cells>
void BuildEveryRow(const Cells& sheetRows) {
    for (const auto& cells : sheetRows) Row row(cells[0], Tabula::CellList(cells).subspan(1));
}

TEST(CellConversion, EveryRealCellConverts) {
    engine::LogCapture log;
    BuildEveryRow<Tabula::CustomersRow>(Tabula::generated::CustomersCells);
    BuildEveryRow<Tabula::DiasRow>(Tabula::generated::DiasCells);
    BuildEveryRow<Tabula::EventLinesRow>(Tabula::generated::EventLinesCells);
    BuildEveryRow<Tabula::IllustsRow>(Tabula::generated::IllustsCells);
    BuildEveryRow<Tabula::IncidenceProductsRow>(Tabula::generated::IncidenceProductsCells);
    BuildEveryRow<Tabula::ItemsRow>(Tabula::generated::ItemsCells);
    BuildEveryRow<Tabula::LanguagesRow>(Tabula::generated::LanguagesCells);
    BuildEveryRow<Tabula::LevelsRow>(Tabula::generated::LevelsCells);
    BuildEveryRow<Tabula::LinesRow>(Tabula::generated::LinesCells);
    BuildEveryRow<Tabula::ProductGrowthRatesRow>(Tabula::generated::ProductGrowthRatesCells);
    BuildEveryRow<Tabula::ProductReleaseRatesRow>(Tabula::generated::ProductReleaseRatesCells);
    BuildEveryRow<Tabula::ProductsRow>(Tabula::generated::ProductsCells);
    BuildEveryRow<Tabula::ShopsRow>(Tabula::generated::ShopsCells);
    BuildEveryRow<Tabula::TextADsRow>(Tabula::generated::TextADsCells);
    BuildEveryRow<Tabula::TipsRow>(Tabula::generated::TipsCells);
    BuildEveryRow<Tabula::TutorialsRow>(Tabula::generated::TutorialsCells);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

}  // namespace
