// The screens with the most text played through on the real game (salvora2 --play
// tests/app/scripts/menus_tour.play) by a returning player, once in each language: the
// run reaches every screen, and the information page's card hides the start-up's meter
// behind it. The frames stay in <build>/menus-tour/<language>/ for a look.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "app/FinishedPlayer.h"
#include "app/FrameDump.h"
#include "app/KeptFrames.h"
#include "app/ProcessSupport.h"
#include "engine/render/Math.h"
#include "support/TempDataFolder.h"

using namespace apptest;

namespace {

// A node's rectangle in a dump: the first drawn node whose path ends with `tail`.
std::optional<engine::Rect> DumpedRect(const nlohmann::json& dump, const std::string& tail) {
    const nlohmann::json* node = NodeAt(dump, tail);
    if (!node) return std::nullopt;
    const auto& r = (*node)["rect"];
    return engine::Rect{r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
}

bool Covers(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.xMin() <= inner.xMin() && outer.yMin() <= inner.yMin() && outer.xMax() >= inner.xMax() &&
           outer.yMax() >= inner.yMax();
}

class MenusTour : public ::testing::TestWithParam<const char*> {};

TEST_P(MenusTour, EveryScreenIsReachedAndTheMeterStaysBehindTheInformationCard) {
    testsupport::TempDataFolder folder;
    // Some way into the game: customers 1 and 2 have come, customer 3 waits for stock, and
    // the third level's thread is new.
    SeedFinishedPlayer({engine::DateTime(2026, 6, 1, 21, 0, 0),
                        [](SaveData& save) {
                            save.UserName = "Kaito";
                            save.Money = 1'234'567;
                            save.Dia = 12;
                            save.AddAppealPoint(640);
                            save.ShopID = 2;
                            save.ProductLevels = {{1, 3}, {2, 1}, {3, 1}, {16, 2}};
                            save.LineData.Items = {LineItem{"Level", 2, false}, LineItem{"Level", 3, true}};
                        },
                        false});
    // Without the test-mode ads, whose interstitials come by a count of their own.
    std::ofstream(folder.path() / "settings.conf") << "platform.ads = none\n";
    const auto script = testsupport::SourceDir() / "tests" / "app" / "scripts" / "menus_tour.play";
    const Process p = Start({kGame, "--headless", "--lang", GetParam(), "--clock", "2026-06-01 21:00:00", "--play",
                             script.string(), "--data-dir", folder.path().string()},
                            folder.path() / "output.txt", {}, folder.path());
    const int exitCode = Wait(p);
    KeepFrames(folder.path(), testsupport::BinaryDir() / "menus-tour" / GetParam());
    ASSERT_EQ(exitCode, 0) << Output(p);

    const auto information = ReadDump(folder.path() / "information.json");
    const auto card = DumpedRect(information, "WebViewPanel/Frame");
    const auto meter = DumpedRect(information, "InitCanvas/Meter/MeterRim");
    const auto close = DumpedRect(information, "WebViewPanel/CloseButton");
    ASSERT_TRUE(card && meter && close);
    EXPECT_TRUE(Covers(*card, *meter)) << "the meter shows beside the information page";
    EXPECT_TRUE(Covers(*card, *close));
}

INSTANTIATE_TEST_SUITE_P(Languages, MenusTour, ::testing::Values("ja", "en", "zh_CN", "zh_TW"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
