// A finished player's evening on the floor, played headless through the real input and
// application notifications: what the save file holds at the end is what the floor showed.
#include <fstream>

#include "core/Json/JsonMapper.h"
#include "core/Utilities/Orvell/Encryption/AES.h"
#include "floor/FloorFixture.h"

namespace floortest {
namespace {

class Session : public FloorTest {
protected:
    std::optional<::SaveData> SavedFile() {
        std::ifstream in(SystemManager::GetSaveDataPath(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto json = Utilities::Orvell::Encryption::AES::Decrypt(text);
        return json ? JsonMapper::ToObject<::SaveData>(*json) : std::nullopt;
    }
    static std::vector<std::pair<int, int>> Items(const ::SaveData& save) {
        std::vector<std::pair<int, int>> items;
        for (const auto& item : save.TableData.TableItems) items.emplace_back(item.AreaIndex, item.ProductID);
        std::sort(items.begin(), items.end());
        return items;
    }
};

TEST_F(Session, CustomersChangeOrdersAreCollectedAndTheSaveHoldsWhatTheFloorShowed) {
    // Customers 1 and 2 can come, so every change seats the other one.
    Save().ProductLevels.push_back({3, 1});
    ASSERT_EQ(Save().AppearanceCustomers().size(), 2u);
    OpenFloor();

    std::vector<int> seated{floor->Rotation().Seated()->_CustomerID};
    int collected = 0;
    const std::int64_t startMoney = Save().Money;
    // Eight minutes of play, collecting the table every half minute.
    for (int halfMinute = 0; halfMinute < 16; ++halfMinute) {
        Step(Frames(30));
        if (floor->Rotation().Seated()->_CustomerID != seated.back() && !floor->Rotation().IsBusy())
            seated.push_back(floor->Rotation().Seated()->_CustomerID);
        if (floor->Rotation().IsBusy()) continue;
        for (const auto& [area, product] : Shown()) {
            Swipe(area);
            ++collected;
        }
    }
    EXPECT_GE(seated.size(), 3u);
    for (std::size_t i = 1; i < seated.size(); ++i) EXPECT_NE(seated[i], seated[i - 1]);
    EXPECT_GT(collected, 20);
    EXPECT_GT(Save().Money, startMoney);

    // Leave some orders standing, then pause: the file holds the table as shown.
    ASSERT_TRUE(runtime.StepUntil([&] { return !floor->Rotation().IsBusy() && Shown().size() >= 2; }, Frames(60)));
    runtime->InjectMinimized(true);
    Step();
    auto paused = SavedFile();
    ASSERT_TRUE(paused);
    EXPECT_EQ(Items(*paused), Shown());
    EXPECT_EQ(paused->Money, Save().Money);
    EXPECT_EQ(paused->TableData.CustomerID, floor->Rotation().Seated()->_CustomerID);

    // Resume 40 s later: the orders that fell due appear; quitting saves them too.
    engine::WallClock::Advance(engine::TimeSpan::FromSeconds(40));
    const std::size_t before = Shown().size();
    runtime->InjectMinimized(false);
    Step();
    EXPECT_GT(Shown().size(), before);
    runtime->InjectCloseRequest();
    Step();
    auto quit = SavedFile();
    ASSERT_TRUE(quit);
    EXPECT_EQ(Items(*quit), Shown());
    EXPECT_NEAR(quit->TableData.ProductCallTimeCount, Table().ProductCallTimeCount, 1e-4f);
    EXPECT_NEAR(quit->TableData.CustomerChangeTimeCount, Table().CustomerChangeTimeCount, 1e-4f);
}

}  // namespace
}  // namespace floortest
