// The manager's rules that need no engine: the once-a-day notices, the special-event
// check on the real tables, and the paid-currency product ids.
#include <gtest/gtest.h>

#include <memory>

#include "core/SystemManager.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"
#include "support/TempDataFolder.h"
#include "tables/sheets/Dias.h"
#include "tables/sheets/Levels.h"
#include "tables/sheets/Products.h"
#include "tables/sheets/Shops.h"

namespace {

using Event = SystemManager::SpecialEvent;
using Utilities::IllustState;

class ManagerRules : public ::testing::Test {
protected:
    void SetUp() override {
        engine::WallClock::Set(engine::DateTime(2026, 3, 14, 23, 59, 0));
        SystemManager::Register(manager_.get());
        SystemManager::RegistedUserData();
    }
    void TearDown() override { engine::WallClock::UseSystemClock(); }

    static SaveData& Save() { return SystemManager::SaveData(); }
    static void Record(std::initializer_list<int> ids, IllustState status = IllustState::Normal) {
        for (int id : ids) Save().UnlockIllusts.push_back({id, status});
    }
    // Exactly these records (a fresh save holds illustration 1).
    static void RecordRange(int first, int last, IllustState status = IllustState::Normal) {
        Save().UnlockIllusts.clear();
        for (int id = first; id <= last; ++id) Save().UnlockIllusts.push_back({id, status});
    }
    // The top level and shop, every product stocked.
    static void MaxOut() {
        Save().AppealLevel = Tabula::Levels::Instance().Rows.back()._LevelID;
        Save().ShopID = Tabula::Shops::Instance().Rows.back()._ShopID;
        Save().ProductLevels.clear();
        for (const auto& product : Tabula::Products::Instance().Rows) Save().ProductLevels.push_back({product._ProductID, 30});
    }

    testsupport::TempDataFolder folder_;
    std::unique_ptr<SystemManager> manager_ = std::make_unique<SystemManager>();
};

TEST_F(ManagerRules, EachNoticeIsOffForTheRestOfTheDayOnly) {
    struct Notice {
        const char* key;
        void (*set)(bool);
        bool (*canShow)();
    };
    const Notice notices[] = {
        {"PrefKey.Informations", SystemManager::SetInformation, SystemManager::CanShowInformation},
        {"PrefKey.Tips", SystemManager::SetTipsCheck, SystemManager::CanShowTips},
        {"PrefKey.TextAD", SystemManager::SetTextADCheck, SystemManager::CanShowTextAD},
    };
    for (const Notice& n : notices) {
        engine::WallClock::Set(engine::DateTime(2026, 3, 14, 23, 59, 0));
        EXPECT_TRUE(n.canShow()) << n.key << ": nothing stored";

        n.set(true);
        EXPECT_EQ(engine::PlayerPrefs::GetString(n.key), "2026/03/14") << n.key;
        engine::LogCapture log;
        EXPECT_FALSE(n.canShow()) << n.key;
        EXPECT_EQ(log.Lines(), std::vector<std::string>{"2026/03/14 : 2026/03/14"}) << n.key;

        engine::WallClock::Advance(engine::TimeSpan::FromMinutes(1));  // midnight
        EXPECT_TRUE(n.canShow()) << n.key << ": the next day";

        n.set(true);
        n.set(false);
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(n.key)) << n.key;
        EXPECT_TRUE(n.canShow()) << n.key << ": switched on again";
    }
    // The keys are separate.
    SystemManager::SetTipsCheck(true);
    EXPECT_TRUE(SystemManager::CanShowInformation());
    EXPECT_TRUE(SystemManager::CanShowTextAD());
}

TEST_F(ManagerRules, SpecialEventCheck) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        Event asked;
        Event expected;
    };
    const Case cases[] = {
        {"birthday at the top with the sibling's visit", [] { MaxOut(); Record({20}); }, Event::Birthday, Event::Birthday},
        {"birthday without the sibling's visit (customer 10 away)", [] { MaxOut(); }, Event::Birthday, Event::Noting},
        {"birthday already recorded, even locked", [] { MaxOut(); Record({20}); Record({16}, IllustState::Lock); },
         Event::Birthday, Event::Noting},
        {"birthday one level short", [] { MaxOut(); Record({20}); Save().AppealLevel -= 1; }, Event::Birthday, Event::Noting},
        {"birthday one shop short", [] { MaxOut(); Record({20}); Save().ShopID -= 1; }, Event::Birthday, Event::Noting},
        {"birthday one product short", [] { MaxOut(); Record({20}); Save().ProductLevels.pop_back(); }, Event::Birthday,
         Event::Noting},
        {"100M exactly at level 10", [] { Save().Money = 100'000'000; Save().AppealLevel = 10; },
         Event::TargetAmount_100000000, Event::TargetAmount_100000000},
        {"100M exactly at level 9", [] { Save().Money = 100'000'000; Save().AppealLevel = 9; }, Event::TargetAmount_100000000,
         Event::Noting},
        {"100M less one at level 10", [] { Save().Money = 99'999'999; Save().AppealLevel = 10; },
         Event::TargetAmount_100000000, Event::Noting},
        {"100M already recorded", [] { Save().Money = 200'000'000; Save().AppealLevel = 10; Record({21}); },
         Event::TargetAmount_100000000, Event::Noting},
        {"300M with 64-bit money", [] { Save().Money = 5'000'000'000; Save().AppealLevel = 10; },
         Event::TargetAmount_300000000, Event::TargetAmount_300000000},
        {"300M short", [] { Save().Money = 299'999'999; Save().AppealLevel = 10; }, Event::TargetAmount_300000000,
         Event::Noting},
        {"complete with 1-21", [] { RecordRange(1, 21); }, Event::Complete, Event::Noting},
        {"complete with 1-22, locked ones count", [] { RecordRange(1, 22, IllustState::Lock); }, Event::Complete,
         Event::Complete},
        {"complete ignores ids from 23 up", [] { RecordRange(1, 21); Record({23, 24, 25}); }, Event::Complete,
         Event::Noting},
        {"kimono before it happened, any shop", [] {}, Event::Kimono, Event::Kimono},
        {"kimono after", [] { Record({19}); }, Event::Kimono, Event::Noting},
        {"driving is the caller's call", [] {}, Event::Driving, Event::Driving},
        {"sibling visit after it happened", [] { Record({20}, IllustState::New); }, Event::Salvora_Tevri, Event::Noting},
        {"nothing asked", [] {}, Event::Noting, Event::Noting},
    };
    for (const Case& c : cases) {
        Save().Initalize();
        c.arrange();
        const auto before = Save().UnlockIllusts.size();
        EXPECT_EQ(SystemManager::SpecialEventCheck(c.asked), c.expected) << c.what;
        EXPECT_EQ(Save().UnlockIllusts.size(), before) << c.what << ": the check changes nothing";
    }
}

TEST_F(ManagerRules, ProductIdsConvertBothWaysExactly) {
    for (const auto& row : Tabula::Dias::Instance().Rows) {
        const std::string store = SystemManager::GetIdentifier(row._Identifier, false);
        EXPECT_EQ(store.find("jp.orVell"), std::string::npos) << row._Identifier;
        EXPECT_EQ(SystemManager::GetIdentifier(store, true), row._Identifier);
        EXPECT_EQ(SystemManager::GetPurchaseItem(row._Identifier), &row);
        EXPECT_EQ(SystemManager::GetPurchaseItem(store), nullptr) << "callers pass the table's form";
    }
    EXPECT_EQ(SystemManager::GetIdentifier("jp.orVell.a/jp.orVell.b", false), "jp.orvell.a/jp.orvell.b");
    EXPECT_EQ(SystemManager::GetIdentifier("JP.ORVELL.a", true), "JP.ORVELL.a") << "case-sensitive";
}

TEST_F(ManagerRules, TheOneTimePackStaysBought) {
    EXPECT_FALSE(SystemManager::IsFirstDiaItemPurcharse());
    SystemManager::SetIsFirstDiaItemPurcharse(false);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PrefKey.OnlyDiaItem"));
    SystemManager::SetIsFirstDiaItemPurcharse(true);
    SystemManager::SetIsFirstDiaItemPurcharse(false);
    EXPECT_TRUE(SystemManager::IsFirstDiaItemPurcharse());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PrefKey.OnlyDiaItem"), 1);
}

}  // namespace
