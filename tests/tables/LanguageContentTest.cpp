// Content checks over the real language table: the keys in their fixed order, and
// the rules the texts must keep (empty lines, format items, tags, "<name>", numbers,
// blanks) so that the readers' formatting, joining and placeholders work.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/SystemManager.h"
#include "support/ScopedLanguage.h"
#include "tables/Tabula.h"
#include "tables/generated/LanguagesCells.h"
#include "tables/localize/TabulaStringLocalize.h"

namespace {

using Key = Tabula::Languages::rowIds;
using Language = SystemManager::SupportLanguages;

std::vector<std::string> ExpectedKeys() {
    std::vector<std::string> keys;
    auto family = [&](const std::string& prefix, int first, int last) {
        for (int i = first; i <= last; ++i) keys.push_back(prefix + std::to_string(i));
    };
    auto words = [&](const std::string& text) {
        std::istringstream in(text);
        for (std::string word; in >> word;) keys.push_back(word);
    };
    family("Customers_Name_ID_", 1, 9);
    family("Customers_Description_ID_", 1, 9);
    family("EventLineID_", 1, 20);
    family("TipsID_", 1, 22);
    family("ItemID_", 1, 19);
    family("LineID_", 1, 165);
    family("TutorialID_", 1, 44);
    words("MoneyAtHand DiamondAtHand CharmLevel Yen Piece DoBusiness TapUnderTriangle Merchandise Customer "
          "Attractiveness ShopRemodeling Please Loading TutorialOwnerName TutorialOwnerNameInput Enter PleaseWait "
          "ReviewQuestion ReviewPlease ReviewReward Yes ReviewThanks No AppImprove AtHand TapTheFloatingHeart "
          "NormalCardsAmount SpecialCards Waiter Owner MerchandiseImage Status RequiredShopLevel RankUp NotInStock "
          "TheTopRank GoodsArriving Mr ComeToTheStore GoodFloatingHeart GoodsArrived Version NameChanged Shared "
          "CouldntShare Store Money AmountOfMerchandise RequiredChameLevel RequiredCharge MessageShopRemodeled "
          "MessageWaiterToBoss1 MessageWaiterToBoss2 MessageWaiterToBoss3 MessageBossToWaiter1 CurrentlyNotAvailable "
          "CharmLevelUpItem PrivilegeCardItem StatusCharmLevel StatusNextLevel StatusCharmLevelMax StatusCharmScore "
          "PieceAtHand OpenAlbumScreen Purchased CharmLevelUp OpenChatScreen ThanksBirthDay OneHundredMillion "
          "ThreeHundredMillion AllCardCollected AppNameShort AppNameLong AppDescLink TutorialTevriMessage1 "
          "TutorialTevriMessage2 AppQuitMessage AddDiamond TutorialMerchandiseFinger TapHeart HitHeartRepeatedly "
          "TapPhone TapHere GetMerchandise DastrelComming DastrelCalling CanCallTimes Time DastrelCallingDiamond "
          "NoDiamonds NoItems CallUsingOneDIamond TutorialWaiterMessage1 TutorialWaiterMessage2 MovieMessageTitle "
          "MovieMessage MovieWatch MoveReward MoveClose FailedDownloadMessage Settings TevriTweet PlayerName "
          "PlayerNameInput Change AudioSettings AppNewInfo AppInformation AppAbout AppHowToUse AppInquiry "
          "AppRecommendation AppVersion ReturnToGame Tevri TapToIndicate CharmUpItemTitle PrivilegeItem PurchasePrice "
          "NothingForToday CustomersLikeMenu DiamondPurchase ProductList RemodelStore Album NromalCardsCount "
          "CardCompCondition DiamondCalling DomPerignon Price Purchasebutton Shippingstatus Item Special Spendmoney "
          "Spenddiamond Refurbish Sellfor LikeMenu Close After Retry Cancel NetworkErrorMessage ContactUsUnderMessage "
          "CharmLevelUpEffect Upgrade Charge Open ShopSpecialDescription "
          "Customers_Name_ID_10 Customers_Description_ID_10 ItemID_20 Customers_Description_Tevri_Before "
          "TevriDownloadHere LoginBonus Days Diamond EventTicket FirstTime BonusCard LoginBonusDescription "
          "LoginBonusDescriptionFirst Get");
    family("LineID_", 166, 171);
    words("OnlyOnce ItemID_21");
    family("LineID_", 172, 177);
    words("InterstialAdStartBoy InterstialAdStartDialog DontDisplayToday PrivacyPolicy UnreadableSaveDataMessage");
    return keys;
}

const Tabula::LanguagesRow& Row(Key key) { return Tabula::Languages::Instance().Rows[static_cast<int>(key)]; }

const Tabula::LanguagesRow* Row(const std::string& name) {
    const auto& names = Tabula::Languages::Instance().rowNames;
    auto at = std::find(names.begin(), names.end(), name);
    return at == names.end() ? nullptr : &Tabula::Languages::Instance().Rows[at - names.begin()];
}

const char* const kColumnNames[4] = {"Japanase", "English", "Simplifiedcharacters", "TraditionalChinese"};

std::vector<const std::string*> Texts(const Tabula::LanguagesRow& row) {
    return {&row._Japanase, &row._English, &row._Simplifiedcharacters, &row._TraditionalChinese};
}

bool IsEmptyEventLine(const std::string& key) {
    if (!key.starts_with("EventLineID_")) return false;
    return std::stoi(key.substr(12)) >= 5;
}

const std::set<std::string> kFormatKeys = {"AtHand", "TheTopRank", "Mr", "AmountOfMerchandise", "RequiredChameLevel",
    "RequiredCharge", "StatusCharmLevel", "StatusNextLevel", "StatusCharmLevelMax", "StatusCharmScore", "AddDiamond",
    "AppVersion", "NromalCardsCount", "Days"};
const std::set<std::string> kTaggedKeys = {"ReviewReward", "MessageShopRemodeled", "ShopSpecialDescription",
                                           "InterstialAdStartDialog"};

std::set<std::string> NameKeys() {
    std::set<std::string> keys{"TutorialID_7"};
    for (int line : {1, 7, 16, 19, 31, 33, 46, 47, 48, 57, 64, 73, 77, 79, 88, 95, 97, 101, 105, 108, 114, 118, 124, 130,
                     135, 144, 148, 154, 160, 166, 170, 172})
        keys.insert("LineID_" + std::to_string(line));
    return keys;
}

template <class Check>
void ForEveryText(Check check) {
    const auto& table = Tabula::Languages::Instance();
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        auto texts = Texts(table.Rows[i]);
        for (int column = 0; column < 4; ++column) check(table.rowNames[i], column, *texts[column]);
    }
}

TEST(LanguageContent, KeysStandInTheirFixedOrder) {
    EXPECT_EQ(Tabula::Languages::Instance().rowNames, ExpectedKeys());
}

TEST(LanguageContent, EveryTextIsWrittenExceptTheEmptyEventLines) {
    ForEveryText([](const std::string& key, int column, const std::string& text) {
        if (IsEmptyEventLine(key)) {
            EXPECT_EQ(text, "") << key << " " << kColumnNames[column];
        } else {
            EXPECT_NE(text, "") << key << " " << kColumnNames[column];
        }
    });
}

TEST(LanguageContent, RawCellsHaveNoTabsCarriageReturnsOrStrayEdges) {
    for (const auto& cells : Tabula::generated::LanguagesCells) {
        for (int column = 0; column < 4; ++column) {
            std::string_view text = cells[column + 1];
            EXPECT_EQ(text.find_first_of("\t\r"), std::string_view::npos) << cells[0] << " " << kColumnNames[column];
            if (column != 1) {  // English edge blanks are part of the text
                EXPECT_EQ(Tabula::cells::TrimWhiteSpace(text), text) << cells[0] << " " << kColumnNames[column];
            }
        }
    }
}

TEST(LanguageContent, FormatItemsOnlyInTheFormatKeys) {
    ForEveryText([](const std::string& key, int column, const std::string& text) {
        std::string rest = text;
        bool first = false, second = false;
        for (auto [item, seen] : {std::pair{"{0}", &first}, std::pair{"{1}", &second}})
            for (auto at = rest.find(item); at != std::string::npos; at = rest.find(item)) {
                *seen = true;
                rest.erase(at, 3);
            }
        EXPECT_EQ(rest.find_first_of("{}"), std::string::npos) << key << " " << kColumnNames[column] << ": " << text;
        EXPECT_EQ(first, kFormatKeys.contains(key)) << key << " " << kColumnNames[column] << ": " << text;
        EXPECT_EQ(second, key == "StatusNextLevel") << key << " " << kColumnNames[column] << ": " << text;
    });
}

TEST(LanguageContent, TagsOnlyInTheTaggedKeysAndNameOnlyWhereItBelongs) {
    const std::regex tag("<[A-Za-z/][^<>]*>");
    const std::set<std::string> allowedTags = {"<size=36>", "<size=40>", "<size=42>", "</size>",
                                               "<color=#ff6600>", "<color=#ffaa99>", "</color>"};
    const auto nameKeys = NameKeys();
    ForEveryText([&](const std::string& key, int column, const std::string& text) {
        int sizes = 0, colours = 0;
        bool hasName = false;
        for (std::sregex_iterator it(text.begin(), text.end(), tag), end; it != end; ++it) {
            std::string found = it->str();
            if (found == "<name>") {
                hasName = true;
                continue;
            }
            EXPECT_TRUE(kTaggedKeys.contains(key) && allowedTags.contains(found))
                << key << " " << kColumnNames[column] << ": " << found;
            sizes += found.starts_with("<size=") ? 1 : found == "</size>" ? -1 : 0;
            colours += found.starts_with("<color=") ? 1 : found == "</color>" ? -1 : 0;
        }
        EXPECT_EQ(sizes, 0) << key << " " << kColumnNames[column] << ": unbalanced size tags";
        EXPECT_EQ(colours, 0) << key << " " << kColumnNames[column] << ": unbalanced colour tags";
        if (kTaggedKeys.contains(key)) {
            EXPECT_NE(text.find("<size="), std::string::npos) << key << " " << kColumnNames[column];
            EXPECT_EQ(text.find("<color=") != std::string::npos, key == "InterstialAdStartDialog") << key;
        }
        const bool wantsName = nameKeys.contains(key) && !(key == "LineID_154" && column == 1);
        EXPECT_EQ(hasName, wantsName) << key << " " << kColumnNames[column] << ": " << text;
    });
}

TEST(LanguageContent, BlanksTheJoinedTextsNeed) {
    EXPECT_EQ(Row(Key::Yen)._English, " yen");
    EXPECT_EQ(Row(Key::Yen)._Japanase, "円");
    EXPECT_EQ(Row(Key::Piece)._English, " pieces");
    EXPECT_EQ(Row(Key::Piece)._Japanase, "個");
    EXPECT_EQ(Row(Key::FirstTime)._English, "First ");
    EXPECT_EQ(Row(Key::FirstTime)._Japanase, "初回");
    EXPECT_EQ(Row(Key::ComeToTheStore)._Japanase, "が来店可能になりました。");
    const std::string& come = Row(Key::ComeToTheStore)._English;
    EXPECT_TRUE(come.starts_with(' ') && come.ends_with(' ')) << "'" << come << "'";
    EXPECT_TRUE(Row(Key::GoodFloatingHeart)._English.starts_with(' '));
    for (Key key : {Key::Yen, Key::Piece})
        for (const std::string* text : {&Row(key)._Simplifiedcharacters, &Row(key)._TraditionalChinese})
            EXPECT_FALSE(text->starts_with(' ')) << *text;
    EXPECT_NE(Row(Key::TheTopRank)._English.find("\n\n\n"), std::string::npos);
}

TEST(LanguageContent, FixedNames) {
    for (const std::string* text : Texts(Row(Key::Tevri))) EXPECT_EQ(*text, "Aoveth");
    for (const std::string* text : Texts(Row(Key::Customers_Name_ID_10))) EXPECT_EQ(*text, "Tevri");
    EXPECT_EQ(Row(Key::AppNameShort)._Japanase, "Salvora２");
    EXPECT_EQ(Row(Key::TevriTweet)._Japanase, "公式Twitter");
    EXPECT_EQ(Row(Key::TevriTweet)._English, "Official Twitter");
    EXPECT_EQ(Row(Key::Customers_Name_ID_1)._English, "Dodir Rovizev");
    EXPECT_EQ(Row(Key::ItemID_13)._Japanase, "花火大会");
    EXPECT_EQ(Row(Key::ItemID_21)._English, "Date6");
    EXPECT_EQ(Row(Key::TipsID_15)._English, "Come on, customers also changed!");
    EXPECT_EQ(Row(Key::LineID_1)._English, "<name>, I bought a new dress for work.");
}

TEST(LanguageContent, PictureAndStickerLinesHoldTheirNumber) {
    int numbered = 0;
    for (const auto& line : Tabula::Lines::Instance().Rows) {
        if (line._MessageType != "Image" && line._MessageType != "Stamp") continue;
        ++numbered;
        const auto* row = Row("LineID_" + std::to_string(line._LineID));
        ASSERT_NE(row, nullptr) << line._LineID;
        const std::regex number("(^|[^0-9])" + line._MessageValue + "([^0-9]|$)");
        for (int column = 0; column < 4; ++column)
            EXPECT_TRUE(std::regex_search(*Texts(*row)[column], number))
                << "LineID_" << line._LineID << " " << kColumnNames[column] << " lacks " << line._MessageValue;
    }
    EXPECT_EQ(numbered, 54);
}

TEST(LanguageContent, SheetCellsRepeatTheirJapaneseText) {
    const auto& items = Tabula::Items::Instance().Rows;
    for (int id = 1; id <= 15; ++id)
        EXPECT_EQ(items[id - 1]._Name, Row("ItemID_" + std::to_string(id))->_Japanase) << "item " << id;
    for (const auto& tip : Tabula::Tips::Instance().Rows)
        EXPECT_EQ(tip._Value, Row("TipsID_" + std::to_string(tip._TipsID))->_Japanase) << "tip " << tip._TipsID;
    for (const auto& line : Tabula::Lines::Instance().Rows)
        if (line._MessageType == "Send" || line._MessageType == "Reply") {
            EXPECT_EQ(line._MessageValue, Row("LineID_" + std::to_string(line._LineID))->_Japanase) << line._LineID;
        }
}

TEST(LanguageContent, EveryKeyAKeyFunctionFormsExists) {
    std::vector<std::string> formed;
    for (const auto& c : Tabula::Customers::Instance().Rows)
        if (c._Enable) {
            formed.push_back("Customers_Name_ID_" + std::to_string(c._CustomerID));
            formed.push_back("Customers_Description_ID_" + std::to_string(c._CustomerID));
        }
    for (const auto& item : Tabula::Items::Instance().Rows) formed.push_back("ItemID_" + std::to_string(item._ItemID));
    for (const auto& line : Tabula::Lines::Instance().Rows) formed.push_back("LineID_" + std::to_string(line._LineID));
    for (const auto& line : Tabula::EventLines::Instance().Rows)
        formed.push_back("EventLineID_" + std::to_string(line._EventLineID));
    for (const auto& tip : Tabula::Tips::Instance().Rows) formed.push_back("TipsID_" + std::to_string(tip._TipsID));
    for (const auto& page : Tabula::Tutorials::Instance().Rows)
        formed.push_back("TutorialID_" + std::to_string(page._TutorialID + 1));
    EXPECT_EQ(formed.size(), 10u * 2 + 21 + 177 + 4 + 22 + 44);
    for (const auto& key : formed) {
        const auto* row = Row(key);
        ASSERT_NE(row, nullptr) << key;
        if (!key.starts_with("LineID_")) {
            for (const std::string* text : Texts(*row)) EXPECT_NE(*text, "") << key;
        }
    }
    // The event lines that rows name hold text; the customers' profile teaser exists too.
    EXPECT_NE(Row(Key::EventLineID_4)._English, "");
    EXPECT_NE(Row(Key::Customers_Description_Tevri_Before)._English, "");
}

// The product menu writes one Mr text per newly available customer, drops the last
// character of the joined text and appends ComeToTheStore. Every language's Mr text
// must therefore end in a separator, so the drop never eats part of a name or honorific.
TEST(LanguageContent, JoinedCustomerLineReadsCorrectly) {
    auto dropLastCharacter = [](std::string text) {
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
        if (!text.empty()) text.pop_back();
        return text;
    };
    auto format = [](const std::string& pattern, const std::string& name) {
        std::string text = pattern;
        auto at = text.find("{0}");
        return at == std::string::npos ? text : text.replace(at, 3, name);
    };
    for (Language language : {Language::Japanase, Language::English, Language::ChineseSimplified, Language::ChineseTraditional}) {
        testsupport::ScopedLanguage scoped(language);
        const std::string& mr = TabulaStringLocalize::GetLocalize(Key::Mr);
        const std::string one = format(mr, "A"), two = format(mr, "B");
        const std::string kept = dropLastCharacter(two);
        const std::string line = dropLastCharacter(one + two) + TabulaStringLocalize::GetLocalize(Key::ComeToTheStore);
        SCOPED_TRACE(line);
        const std::string dropped = two.substr(kept.size());
        const std::set<std::string> separators = {"と", ",", "、", "，", "・", " ", "／", "/"};
        EXPECT_TRUE(separators.contains(dropped)) << "the drop removes '" << dropped << "'";
        EXPECT_TRUE(line.starts_with(one + kept));
        if (language == Language::ChineseSimplified || language == Language::ChineseTraditional) {
            EXPECT_TRUE(kept.ends_with("先生/小姐")) << kept;
        }
        if (language == Language::Japanase) {
            EXPECT_EQ(line, "「A」様と「B」様が来店可能になりました。");
        }
    }
}

}  // namespace
