// The floor drawn headless in Japanese and English: a full table, an order being
// collected with its price rising, and a customer change half way through its caption.
// Compared with tests/goldens/.
#include "engine/Random.h"
#include "floor/FloorScreenFixture.h"
#include "support/ScopedLanguage.h"

namespace floortest {
namespace {

using FloorScreens = FloorScreenTest;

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

// The promotion tiles stand on the sofa: neither a picture nor a caption reaches down over the
// table, where they would lie across its rim and the top row's orders.
TEST_P(FloorScreens, PromotionTilesStayClearOfTheTable) {
    testsupport::ScopedLanguage language(GetParam().language);
    LoadContent();
    OpenFloor();
    Step(Frames(1.5));
    ASSERT_TRUE(floor->Scene().prAppsParent && floor->Scene().prAppsParent->activeInHierarchy()) << "the tiles are shown";
    const engine::GameObject* rim = engine::GameObject::Find("TableRim");
    ASSERT_NE(rim, nullptr);
    const float tableTop = rim->transform().GetWorldRect().yMax();
    int tiles = 0;
    for (engine::GameObject* tile : floor->Scene().prAppsParent->children()) {
        ++tiles;
        for (const char* part : {"ImgAppIcon", "TxtAppTitle"}) {
            const engine::GameObject* node = tile->FindChild(part);
            ASSERT_NE(node, nullptr) << part;
            EXPECT_GE(node->transform().GetWorldRect().y, tableTop) << tile->name() << "/" << part;
        }
    }
    EXPECT_GT(tiles, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, FloorScreens, JapaneseAndEnglish(), SuffixName);

}  // namespace
}  // namespace floortest
