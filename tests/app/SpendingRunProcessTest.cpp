// A finished player's spending round played headless on the real game (salvora2 --play):
// an item from the item shop, a product stocked and another ranked up, and the next shop
// grade, with the game put away while the appeal meter fills. The save file written on the
// way out holds all three, the item's points counted once.
#include <gtest/gtest.h>

#include <fstream>

#include "app/FinishedPlayer.h"
#include "app/KeptFrames.h"
#include "app/ProcessSupport.h"
#include "core/Json/JsonMapper.h"
#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "core/Utilities/ExtendObject.h"
#include "core/Utilities/Orvell/Encryption/AES.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"
#include "tables/sheets/Items.h"
#include "tables/sheets/Products.h"
#include "tables/sheets/Shops.h"

using namespace apptest;

namespace {

constexpr const char* kClock = "2026-06-01 21:00:00";
constexpr std::int64_t kMoney = 1'000'000;

// A player past the tutorial with money in hand, who has seen today's notices and bonus.
void SeedPlayer() {
    SeedFinishedPlayer({engine::DateTime(2026, 6, 1, 21, 0, 0), [](SaveData& save) {
                            save.Money = kMoney;
                            save.AddAppealPoint(100);  // level 2
                            save.CanPurchaseItemIDs = {1, 2};
                        }});
}

std::optional<SaveData> SavedFile(const std::filesystem::path& folder) {
    std::ifstream in(folder / "datas" / "savedata.bin", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto json = Utilities::Orvell::Encryption::AES::Decrypt(text);
    return json ? JsonMapper::ToObject<SaveData>(*json) : std::nullopt;
}

int RankOf(const SaveData& save, int product) {
    for (const auto& entry : save.ProductLevels)
        if (entry.ProductID == product) return entry.Level;
    return 0;
}

TEST(SpendingRun, ItemProductAndShopGradeBoughtThroughTheMenusReachTheSave) {
    testsupport::TempDataFolder folder;
    SeedPlayer();
    const auto script = testsupport::SourceDir() / "tests" / "app" / "scripts" / "spending.play";
    const Process p = Start({kGame, "--headless", "--clock", kClock, "--play", script.string(), "--data-dir", folder.path().string()},
                            folder.path() / "output.txt", {}, folder.path());
    const int exitCode = Wait(p);
    // The run's shots and dumps stay for a look: <build>/spending-run/.
    KeepFrames(folder.path(), testsupport::BinaryDir() / "spending-run");
    ASSERT_EQ(exitCode, 0) << Output(p);

    const auto save = SavedFile(folder.path());
    ASSERT_TRUE(save) << Output(p);
    const auto& items = Tabula::Items::Instance().Rows;
    const auto& products = Tabula::Products::Instance().Rows;
    // Item 2: paid, its points credited once (one level up from level 2), item 3 revealed.
    EXPECT_EQ(save->AppealPoint, 100 + items[1]._AppealPoint);
    EXPECT_EQ(save->AppealLevel, 3);
    EXPECT_NE(std::find(save->CanPurchaseItemIDs.begin(), save->CanPurchaseItemIDs.end(), 3), save->CanPurchaseItemIDs.end());
    // Product 3 stocked, product 1 from rank 1 to 2.
    EXPECT_EQ(RankOf(*save, 3), 1);
    EXPECT_EQ(RankOf(*save, 1), 2);
    // Shop grade 2 with its card.
    EXPECT_EQ(save->ShopID, 2);
    const bool kimono = std::any_of(save->UnlockIllusts.begin(), save->UnlockIllusts.end(), [](const UnlockIllust& u) { return u.IllustID == 19; });
    EXPECT_TRUE(kimono);
    // What was paid, whatever the floor earned meanwhile, is at most what the money fell by.
    SaveData prices;
    prices.ProductLevels = {{1, 1}};
    const std::int64_t paid = items[1]._GameMoney + Utilities::ExtendObject::GetCurrentPurchasePrice(products[2], prices) +
                              Utilities::ExtendObject::GetCurrentPurchasePrice(products[0], prices) +
                              Tabula::Shops::Instance().Rows[1]._Cost;
    EXPECT_LE(save->Money, kMoney - paid + 100'000) << "floor earnings are small against the prices";
    EXPECT_GE(save->Money, 0);
}

}  // namespace
