// Tips and text advertisements: the rows, and the rotation each panel walks through.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SystemManager.h"
#include "engine/PlayerPrefs.h"
#include "support/TempDataFolder.h"
#include "tables/Tabula.h"
#include "tables/rotation/PanelRotation.h"

namespace {

using ::testing::ElementsAre;

// The positions live in the preference store the application manager hands down.
class TipsAndTextADs : public ::testing::Test {
protected:
    void SetUp() override { SystemManager::ConnectLowerLayers(); }
};

TEST_F(TipsAndTextADs, Rows) {
    const auto& tips = Tabula::Tips::Instance().Rows;
    ASSERT_EQ(tips.size(), 22u);
    for (std::size_t i = 0; i < tips.size(); ++i) {
        EXPECT_EQ(tips[i]._TipsID, static_cast<int>(i) + 1);
        EXPECT_FALSE(tips[i]._Value.empty());
    }
    const auto& ads = Tabula::TextADs::Instance().Rows;
    ASSERT_EQ(ads.size(), 4u);
    const char* os[] = {"iOS", "iOS", "Android", "Android"};
    for (std::size_t i = 0; i < ads.size(); ++i) {
        EXPECT_EQ(ads[i]._TextAD_ID, static_cast<int>(i) + 1);
        EXPECT_EQ(ads[i]._OS, os[i]);
        EXPECT_TRUE(ads[i]._Value.starts_with("▼")) << ads[i]._Value;
        EXPECT_TRUE(ads[i]._URL.starts_with("https://")) << ads[i]._URL;
        EXPECT_NE(ads[i]._URL.find("/articles/"), std::string::npos) << ads[i]._URL;
    }
    EXPECT_EQ(ads[0]._Value, "▼課金しても絶対損しない！めちゃくちゃ面白いゲーム10選");
    EXPECT_EQ(ads[0]._Value, ads[2]._Value);
    EXPECT_NE(ads[0]._URL, ads[2]._URL);
    EXPECT_TRUE(ads[0]._URL.ends_with("-ios"));
    EXPECT_TRUE(ads[2]._URL.ends_with("-android"));
    EXPECT_EQ(ads[1]._Value, "▼iPhoneユーザー必見！課金しなくても楽しめるゲーム10選！");
    EXPECT_EQ(ads[3]._Value, "▼Androidユーザー必見！課金しなくても楽しめるゲーム10選！");
}

TEST_F(TipsAndTextADs, TipsRepeatInTableOrder) {
    testsupport::TempDataFolder folder;
    std::vector<int> shown;
    for (int i = 0; i < 24; ++i) shown.push_back(Tabula::PanelRotation::ShowNextTip()->_TipsID);
    EXPECT_THAT(shown, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 1, 2));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PrefKey.TipsIndex", -1), 2);
}

TEST_F(TipsAndTextADs, AfterTheLastTipTheStoredIndexIsZero) {
    testsupport::TempDataFolder folder;
    engine::PlayerPrefs::SetInt("PrefKey.TipsIndex", 21);
    EXPECT_EQ(Tabula::PanelRotation::ShowNextTip()->_TipsID, 22);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PrefKey.TipsIndex", -1), 0);
}

TEST_F(TipsAndTextADs, StoredPositionsOutsideTheRowsShowTheFirstEntry) {
    for (int stored : {22, 23, 1000, -1, -2147483647 - 1}) {
        testsupport::TempDataFolder folder;
        engine::PlayerPrefs::SetInt("PrefKey.TipsIndex", stored);
        engine::PlayerPrefs::SetInt("PrefKey.TextADIndex", stored);
        EXPECT_EQ(Tabula::PanelRotation::ShowNextTip(), &Tabula::Tips::Instance().Rows[0]) << stored;
        EXPECT_EQ(engine::PlayerPrefs::GetInt("PrefKey.TipsIndex"), 1) << stored;
        EXPECT_EQ(Tabula::PanelRotation::ShowNextTextAD("Android"), &Tabula::TextADs::Instance().Rows[2]) << stored;
        EXPECT_EQ(engine::PlayerPrefs::GetInt("PrefKey.TextADIndex"), 1) << stored;
    }
    // The text-ad index counts among the platform's two rows: 2 is already outside.
    testsupport::TempDataFolder folder;
    engine::PlayerPrefs::SetInt("PrefKey.TextADIndex", 2);
    EXPECT_EQ(Tabula::PanelRotation::ShowNextTextAD("iOS"), &Tabula::TextADs::Instance().Rows[0]);
}

TEST_F(TipsAndTextADs, TextADsAlternateAmongThePlatformsRows) {
    const auto& ads = Tabula::TextADs::Instance().Rows;
    struct Case {
        std::string os;
        std::vector<const Tabula::TextADsRow*> expected;
    };
    const Case cases[] = {{"Android", {&ads[2], &ads[3], &ads[2], &ads[3]}}, {"iOS", {&ads[0], &ads[1], &ads[0], &ads[1]}}};
    for (const auto& c : cases) {
        testsupport::TempDataFolder folder;
        std::vector<const Tabula::TextADsRow*> shown;
        for (int i = 0; i < 4; ++i) shown.push_back(Tabula::PanelRotation::ShowNextTextAD(c.os));
        EXPECT_EQ(shown, c.expected) << c.os;
    }
    testsupport::TempDataFolder folder;
    EXPECT_EQ(Tabula::PanelRotation::ShowNextTextAD("android"), nullptr);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PrefKey.TextADIndex"));
}

TEST_F(TipsAndTextADs, WithoutAStoreEveryOpeningShowsTheFirstEntryAndKeepsNothing) {
    testsupport::TempDataFolder folder;
    Tabula::PanelRotation::SetPositionStore({});
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Tabula::PanelRotation::ShowNextTip(), &Tabula::Tips::Instance().Rows[0]);
        EXPECT_EQ(Tabula::PanelRotation::ShowNextTextAD("Android"), &Tabula::TextADs::Instance().Rows[2]);
    }
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PrefKey.TipsIndex"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PrefKey.TextADIndex"));
}

}  // namespace
