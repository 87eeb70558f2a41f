// The heroine's chat threads, the visit chat and the tutorial pages: the shapes the
// chat screen, the message window and the tutorial rely on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/TutorialManager.h"
#include "tables/Tabula.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Thread {
    std::string type;
    int value, firstLine, lastLine;
    // S: Send, S*: Send naming the player, R: Reply, I: Image (the thread's card), T<n>: Stamp n.
    std::string messages;
};

const Thread kThreads[] = {
    {"Level", 2, 1, 6, "S* I S S R T32"},          {"Level", 3, 7, 12, "S* S I S R T6"},
    {"Level", 4, 13, 18, "S I S S* R T36"},        {"Level", 5, 19, 24, "S* S I S R T8"},
    {"Level", 6, 25, 30, "S S I S R T7"},          {"Level", 7, 31, 37, "S* S S* I S R T20"},
    {"Level", 8, 38, 43, "S I S S R T21"},         {"Level", 9, 44, 50, "S I S* S* S* R T5"},
    {"Level", 10, 51, 56, "S S I S R T13"},        {"Items", 11, 57, 62, "S* I S S R T1"},
    {"Items", 12, 63, 69, "S S* I S R S T24"},     {"Items", 13, 70, 75, "S I S S* R T11"},
    {"Items", 14, 76, 81, "S S* I S* R T26"},      {"Items", 15, 82, 87, "S I S S R T27"},
    {"Event", 16, 88, 94, "S* S I S R R T12"},     {"Event", 17, 95, 100, "S* I S* S R T40"},
    {"Event", 18, 101, 107, "S* S I S S* R T23"},  {"Event", 19, 108, 113, "S* I S S R T21"},
    {"Event", 21, 114, 120, "S* S I S S* R T20"},  {"Event", 22, 121, 128, "S I S S* R R S T31"},
    {"Special", 24, 129, 134, "S S* I S R T38"},   {"Special", 25, 135, 140, "S* S I S R T8"},
    {"Special", 26, 141, 147, "S I S S* R R T10"}, {"Special", 27, 148, 153, "S* I S S R T18"},
    {"Special", 28, 154, 159, "S* I S S R T34"},   {"Event", 20, 160, 165, "S* I S R S T24"},
    {"Event", 23, 166, 171, "S* I S S S* R"},      {"Special", 29, 172, 177, "S* I S S R S"},
};

std::vector<const Tabula::LinesRow*> ThreadRows(std::string_view type, int value) {
    std::vector<const Tabula::LinesRow*> rows;
    for (const auto& row : Tabula::Lines::Instance().Rows)
        if (row._EventType == type && row._EventValue == value) rows.push_back(&row);
    return rows;
}

TEST(ChatLines, RowsAreNumberedInOrder) {
    const auto& rows = Tabula::Lines::Instance().Rows;
    ASSERT_EQ(rows.size(), 177u);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]._LineID, static_cast<int>(i) + 1);
}

TEST(ChatLines, EachThreadHasItsShape) {
    ASSERT_EQ(Tabula::Lines::Instance().Rows.size(), 177u);
    std::map<std::string, int> typeCounts;
    for (const auto& thread : kThreads) {
        SCOPED_TRACE(thread.type + " " + std::to_string(thread.value));
        auto rows = ThreadRows(thread.type, thread.value);
        std::istringstream messages(thread.messages);
        std::vector<std::string> expected{std::istream_iterator<std::string>(messages), {}};
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& row = *rows[i];
            const std::string& want = expected[i];
            EXPECT_EQ(row._LineID, thread.firstLine + static_cast<int>(i));
            const bool namesPlayer = row._MessageValue.find("<name>") != std::string::npos;
            if (want == "S" || want == "S*") {
                EXPECT_EQ(row._MessageType, "Send") << row._LineID;
                EXPECT_EQ(namesPlayer, want == "S*") << "line " << row._LineID << ": " << row._MessageValue;
            } else if (want == "R") {
                EXPECT_EQ(row._MessageType, "Reply") << row._LineID;
                EXPECT_FALSE(namesPlayer) << row._LineID;
            } else if (want == "I") {
                EXPECT_EQ(row._MessageType, "Image") << row._LineID;
                EXPECT_EQ(row._MessageValue, std::to_string(thread.value)) << row._LineID;
            } else {
                EXPECT_EQ(row._MessageType, "Stamp") << row._LineID;
                EXPECT_EQ(row._MessageValue, want.substr(1)) << row._LineID;
            }
            EXPECT_FALSE(row._MessageValue.empty()) << row._LineID;
            ++typeCounts[row._MessageType];
        }
        EXPECT_EQ(rows.back()->_LineID, thread.lastLine);
    }
    EXPECT_EQ(typeCounts, (std::map<std::string, int>{{"Image", 28}, {"Reply", 31}, {"Send", 92}, {"Stamp", 26}}));
}

TEST(ChatLines, EveryCardButTheFirstHasOneThread) {
    std::map<int, std::vector<std::string>> threadsOfCard;
    for (const auto& row : Tabula::Lines::Instance().Rows) {
        auto& types = threadsOfCard[row._EventValue];
        if (std::find(types.begin(), types.end(), row._EventType) == types.end()) types.push_back(row._EventType);
    }
    for (int card = 2; card <= 29; ++card) {
        const char* type = card <= 10 ? "Level" : card <= 15 ? "Items" : card <= 23 ? "Event" : "Special";
        EXPECT_THAT(threadsOfCard[card], ElementsAre(type)) << "card " << card;
    }
    EXPECT_EQ(threadsOfCard.size(), 28u);
    EXPECT_THAT(ThreadRows("Level", 1), IsEmpty());
    EXPECT_THAT(ThreadRows("Event", 0), IsEmpty());
    EXPECT_THAT(ThreadRows("level", 2), IsEmpty());
}

TEST(ChatLines, StickerNumbers) {
    std::map<int, int> uses;
    for (const auto& row : Tabula::Lines::Instance().Rows) {
        if (row._MessageType != "Stamp") continue;
        int sticker = std::stoi(row._MessageValue);
        EXPECT_GE(sticker, 1);
        EXPECT_LE(sticker, 40);
        ++uses[sticker];
    }
    EXPECT_EQ(uses.size(), 22u);
    for (auto [sticker, count] : uses) EXPECT_EQ(count, (sticker == 8 || sticker == 20 || sticker == 21 || sticker == 24) ? 2 : 1) << sticker;
}

TEST(ChatLines, VisitChat) {
    const auto& rows = Tabula::EventLines::Instance().Rows;
    ASSERT_EQ(rows.size(), 4u);
    const char* types[] = {"Reply", "Send", "Reply", "Send"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]._EventLineID, static_cast<int>(i) + 1);
        EXPECT_EQ(rows[i]._CustomerID, 10);
        EXPECT_EQ(rows[i]._Type, types[i]);
        EXPECT_FALSE(rows[i]._Value.empty());
    }
    EXPECT_NE(Tabula::Customers::Instance().GetRow("ID_" + std::to_string(rows[0]._CustomerID)), nullptr);
}

TEST(TutorialPages, ScenesSpeakersAndPages) {
    using Scene = TutorialManager::Scene;
    const auto& rows = Tabula::Tutorials::Instance().Rows;
    ASSERT_EQ(rows.size(), 44u);
    // Scene of each page in table order, and the speaker of each scene.
    const int scenes[44] = {0, 1, 1, 1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10, 11, 11, 12, 12, 13, 14, 15, 15,
                            16, 17, 17, 17, 18, 19, 19, 20, 21, 22, 22, 23, 24, 25, 26, 26, 27, 28, 29, 30, 31, 32};
    auto speakerOf = [](int scene) -> std::string {
        if (scene == 5 || scene == 7) return "店長";
        if (scene == 1 || scene == 3 || scene == 4 || scene == 6 || scene == 8) return "Aoveth";
        return "ボーイ";
    };
    int page = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        page = (i > 0 && scenes[i] == scenes[i - 1]) ? page + 1 : 1;
        EXPECT_EQ(row._TutorialID, static_cast<int>(i));
        EXPECT_EQ(row._Scene, scenes[i]) << "page " << i;
        EXPECT_EQ(row._Page, page) << "page " << i;
        EXPECT_EQ(row._Name, speakerOf(row._Scene)) << "page " << i;
        EXPECT_FALSE(row._Text.empty()) << "page " << i;
    }
    // Every scene from the first to the outro has its pages, together; the last scene has none.
    for (int scene = static_cast<int>(Scene::Introduction); scene <= static_cast<int>(Scene::Completed); ++scene) {
        std::vector<int> pages;
        for (const auto& row : rows)
            if (row._Scene == scene) pages.push_back(row._TutorialID);
        if (scene == static_cast<int>(Scene::Completed)) {
            EXPECT_THAT(pages, IsEmpty());
            continue;
        }
        ASSERT_FALSE(pages.empty()) << "scene " << scene;
        EXPECT_EQ(pages.back() - pages.front() + 1, static_cast<int>(pages.size())) << "scene " << scene;
    }
    const auto* first = &*std::find_if(rows.begin(), rows.end(),
                                       [](const auto& row) { return row._Scene == static_cast<int>(Scene::AppealUpIntro); });
    EXPECT_EQ(first, Tabula::Tutorials::Instance().GetRow(Tabula::Tutorials::rowIds::ID_23));
}

}  // namespace
