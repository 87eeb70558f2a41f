// Texts by key in the interface language: which column each language reads, the key
// functions' keys, and missing keys. The checks compare the very strings the table
// holds, so they do not depend on what the texts say.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "core/SystemManager.h"
#include "engine/Log.h"
#include "support/ScopedLanguage.h"
#include "tables/Tabula.h"
#include "tables/localize/LanguageColumn.h"
#include "tables/localize/TabulaStringLocalize.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Language = SystemManager::SupportLanguages;
using Key = Tabula::Languages::rowIds;

enum class Column { Japanese, English, Simplified, Traditional };

struct LanguageCase {
    int number;
    Column column;
};

const LanguageCase kLanguages[] = {
    {22, Column::Japanese}, {10, Column::English}, {40, Column::Simplified}, {41, Column::Traditional},
    // Any other number reads the English column.
    {0, Column::English}, {42, Column::English}, {1, Column::English}, {-1, Column::English}, {9999, Column::English},
};

const std::string& ColumnOf(const Tabula::LanguagesRow& row, Column column) {
    switch (column) {
        case Column::Japanese: return row._Japanase;
        case Column::Simplified: return row._Simplifiedcharacters;
        case Column::Traditional: return row._TraditionalChinese;
        default: return row._English;
    }
}

TEST(Localisation, EachLanguageNumberReadsItsColumn) {
    const std::array<std::string_view, 4> cells{"円", " yen", "日元", "日圓"};
    const Tabula::LanguagesRow row("Yen", cells);
    for (const auto& c : kLanguages)
        EXPECT_EQ(&Tabula::LanguageColumn(row, static_cast<Language>(c.number)), &ColumnOf(row, c.column)) << c.number;
}

TEST(Localisation, LookupsReadTheLanguageAtEveryCall) {
    const auto& yen = Tabula::Languages::Instance().Rows[static_cast<int>(Key::Yen)];
    for (const auto& c : kLanguages) {
        testsupport::ScopedLanguage language(static_cast<Language>(c.number));
        EXPECT_EQ(&TabulaStringLocalize::GetLocalize(Key::Yen), &ColumnOf(yen, c.column)) << c.number;
        EXPECT_EQ(&TabulaStringLocalize::GetLocalize("Yen"), &ColumnOf(yen, c.column)) << c.number;
    }
}

TEST(Localisation, WithoutAManagerTextsAreJapanese) {
    ASSERT_EQ(SystemManager::Registered(), nullptr);
    const auto& tevri = Tabula::Languages::Instance().Rows[static_cast<int>(Key::Tevri)];
    EXPECT_EQ(&TabulaStringLocalize::GetLocalize(Key::Tevri), &tevri._Japanase);
    {
        testsupport::ScopedLanguage english(Language::English);
        EXPECT_EQ(&TabulaStringLocalize::GetLocalize(Key::Tevri), &tevri._English);
    }
    EXPECT_EQ(&TabulaStringLocalize::GetLocalize(Key::Tevri), &tevri._Japanase);
}

TEST(Localisation, MissingKeysGiveEmptyTextAndOneLogLine) {
    testsupport::ScopedLanguage english(Language::English);
    struct Case {
        std::string name;
        std::function<const std::string&()> lookup;
        std::string line;
    };
    const auto& customers = Tabula::Customers::Instance().Rows;
    const Case cases[] = {
        {"other letter case", []() -> const std::string& { return TabulaStringLocalize::GetLocalize("yen"); },
         "yen is not a member of the rowIds enumeration."},
        {"empty name", []() -> const std::string& { return TabulaStringLocalize::GetLocalize(""); },
         " is not a member of the rowIds enumeration."},
        {"event customer name", [&]() -> const std::string& { return TabulaStringLocalize::Name(customers[10]); },
         "Customers_Name_ID_11 is not a member of the rowIds enumeration."},
        {"event customer profile", [&]() -> const std::string& { return TabulaStringLocalize::Description(customers[12]); },
         "Customers_Description_ID_13 is not a member of the rowIds enumeration."},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(c.lookup(), "") << c.name;
        EXPECT_THAT(log.Lines(engine::LogLevel::Error), ElementsAre(c.line)) << c.name;
    }
    engine::LogCapture log;
    const int pastTheEnd = int(Tabula::Languages::Instance().Rows.size());
    EXPECT_EQ(TabulaStringLocalize::GetLocalize(static_cast<Key>(pastTheEnd)), "");
    EXPECT_EQ(TabulaStringLocalize::GetLocalize(static_cast<Key>(-1)), "");
    ASSERT_EQ(log.Count(), 2u);
    EXPECT_TRUE(log.Lines()[0].starts_with(std::to_string(pastTheEnd) + " not found: "));
    EXPECT_TRUE(log.Lines()[1].starts_with("-1 not found: "));
}

// Builds a row of a table from its cells, for key functions on ids the data may lack.
template <class Row, std::size_t N>
Row MakeRow(const std::array<std::string_view, N>& cells) {
    return Row("ID_X", cells);
}

TEST(Localisation, KeyFunctionsFormTheirKeys) {
    testsupport::ScopedLanguage simplified(Language::ChineseSimplified);
    auto same = [](const std::string& text, const char* key) {
        EXPECT_EQ(&text, &TabulaStringLocalize::GetLocalize(std::string_view(key))) << key;
    };
    engine::LogCapture log;
    const auto& customers = Tabula::Customers::Instance().Rows;
    same(TabulaStringLocalize::Name(customers[0]), "Customers_Name_ID_1");
    same(TabulaStringLocalize::Name(customers[9]), "Customers_Name_ID_10");
    same(TabulaStringLocalize::Description(customers[8]), "Customers_Description_ID_9");
    same(TabulaStringLocalize::Description(customers[9]), "Customers_Description_ID_10");
    same(TabulaStringLocalize::Name(Tabula::Items::Instance().Rows[12]), "ItemID_13");
    same(TabulaStringLocalize::Name(Tabula::Items::Instance().Rows[20]), "ItemID_21");
    same(TabulaStringLocalize::Value(Tabula::Tips::Instance().Rows[14]), "TipsID_15");
    same(TabulaStringLocalize::MessageValue(MakeRow<Tabula::LinesRow, 5>({"7", "Level", "3", "Send", "x"})), "LineID_7");
    same(TabulaStringLocalize::MessageValue(MakeRow<Tabula::LinesRow, 5>({"177", "Special", "29", "Send", "x"})), "LineID_177");
    same(TabulaStringLocalize::Value(MakeRow<Tabula::EventLinesRow, 4>({"4", "10", "Send", "x"})), "EventLineID_4");
    same(TabulaStringLocalize::Text(MakeRow<Tabula::TutorialsRow, 5>({"0", "x", "0", "1", "ボーイ"})), "TutorialID_1");
    same(TabulaStringLocalize::Text(MakeRow<Tabula::TutorialsRow, 5>({"43", "x", "32", "1", "ボーイ"})), "TutorialID_44");
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST(Localisation, TutorialSpeakerLabels) {
    const auto& languages = Tabula::Languages::Instance().Rows;
    struct Case {
        std::string_view speaker;
        const std::string* label;  // nullptr: no label
    };
    for (Language language : {Language::Japanase, Language::English, Language::ChineseTraditional}) {
        testsupport::ScopedLanguage scoped(language);
        const Case cases[] = {
            {"Aoveth", &Tabula::LanguageColumn(languages[static_cast<int>(Key::Tevri)], language)},
            {"店長", &Tabula::LanguageColumn(languages[static_cast<int>(Key::Owner)], language)},
            {"ボーイ", &Tabula::LanguageColumn(languages[static_cast<int>(Key::Waiter)], language)},
            {"aoveth", nullptr},
            {"ボーイ ", nullptr},  // trimmed when the row is built, so this one still matches
            {"マネージャー", nullptr},
            {"", nullptr},
        };
        for (const auto& c : cases) {
            engine::LogCapture log;
            auto row = MakeRow<Tabula::TutorialsRow, 5>({"1", "x", "1", "1", c.speaker});
            const std::string& label = TabulaStringLocalize::Name(row);
            if (c.speaker == "ボーイ ") {
                EXPECT_EQ(&label, &Tabula::LanguageColumn(languages[static_cast<int>(Key::Waiter)], language));
            } else if (c.label) {
                EXPECT_EQ(&label, c.label) << c.speaker;
            } else {
                EXPECT_EQ(label, "") << c.speaker;
            }
            EXPECT_THAT(log.Lines(), IsEmpty()) << c.speaker;
        }
    }
}

}  // namespace
