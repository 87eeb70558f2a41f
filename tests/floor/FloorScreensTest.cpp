// The floor drawn headless in Japanese and English: a full table, an order being
// collected with its price rising, and a customer change half way through its caption.
// Compared with tests/goldens/.
#include "engine/Random.h"
#include "floor/FloorFixture.h"
#include "support/GoldenImage.h"
#include "support/ScopedLanguage.h"

namespace floortest {
namespace {

using Language = SystemManager::SupportLanguages;

struct ScreenCase {
    Language language;
    const char* suffix;
};

class FloorScreens : public FloorTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    FloorScreens() : FloorTest(true) {}
    void Shot(const std::string& name) {
        auto pixels = runtime->ReadPixels();
        ASSERT_TRUE(pixels);
        EXPECT_TRUE(testsupport::MatchesGolden(*pixels, name + "_" + GetParam().suffix));
    }
};

TEST_P(FloorScreens, FullTableCollectAndChangeHalfWay) {
    testsupport::ScopedLanguage language(GetParam().language);
    engine::Random::Seed(20260510);  // the same orders every run
    LoadContent();
    Save().ShopID = 4;  // the largest table: 35 areas
    Save().ProductLevels.push_back({3, 1});
    Save().ProductLevels.push_back({11, 1});
    OpenFloor();
    for (int i = 0; i < Save().CurrentShop()->_TableSize; ++i) floor->RandomSetProduct();
    Step(Frames(1.5));
    Shot("floor_full_table");

    Swipe(0);
    Step(Frames(0.5));  // the price rises where the order stood
    Shot("floor_collect");

    // Half way through the caption's pop, before the curtain closes.
    floor->ChangeCustomer(Mode::Normal, nullptr);
    Step(Frames(1.5));
    Shot("floor_change_half_way");
}

INSTANTIATE_TEST_SUITE_P(Languages, FloorScreens,
                         ::testing::Values(ScreenCase{Language::Japanase, "ja"}, ScreenCase{Language::English, "en"}),
                         [](const auto& info) { return std::string(info.param.suffix); });

}  // namespace
}  // namespace floortest
