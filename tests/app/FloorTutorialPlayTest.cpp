// The floor tutorial played from a fresh data folder through the real game, headless, in
// each language: the opening story, every floor step and the outro, by taps and swipes on
// what is drawn; then a second launch in the same folder the next day, which must be the
// normal game as left.
#include <gtest/gtest.h>

#include <string>

#include "app/FrameDump.h"
#include "app/ProcessSupport.h"
#include "engine/AtomicFile.h"
#include "support/TempDataFolder.h"

using namespace apptest;

namespace {

// The header's money figure (the caption above it shares the node name).
std::string MoneyShown(const nlohmann::json& dump) {
    for (const auto& text : TextsAt(dump, "Header/Money/Text"))
        if (text.find_first_of("0123456789") != std::string::npos) return text;
    return {};
}

std::string TextAt(const nlohmann::json& dump, const std::string& suffix) {
    const auto texts = TextsAt(dump, suffix);
    return texts.empty() ? std::string() : texts.front();
}

std::string ScriptPath(const std::string& name) {
    return (testsupport::SourceDir() / "tests" / "app" / "scripts" / name).string();
}

// Each highlight lies on the control it was copied from, at its size.
void ExpectOnItsOriginal(const nlohmann::json& dump, const std::string& copy, const std::string& original) {
    SCOPED_TRACE(copy);
    const nlohmann::json* lit = NodeAt(dump, copy);
    const nlohmann::json* under = NodeAt(dump, original);
    ASSERT_TRUE(lit && under) << dump.dump();
    for (int i = 0; i < 4; ++i) EXPECT_NEAR((*lit)["rect"][i].get<double>(), (*under)["rect"][i].get<double>(), 0.5) << i;
}

class FloorTutorialPlay : public ::testing::TestWithParam<const char*> {};

TEST_P(FloorTutorialPlay, ANewPlayerIsTaughtTheFloorAndComesBackToTheNormalGame) {
    testsupport::TempDataFolder folder;
    const auto data = folder.path() / "data";
    // Fixed clocks put the two launches on consecutive days of the login bonus.
    const Process first = Start({kGame, "--headless", "--lang", GetParam(), "--clock", "2026-01-10 10:00:00", "--play",
                                 ScriptPath("floor_tutorial_new_player.play"), "--data-dir", data.string()},
                                folder.path() / "output.txt", {}, folder.path());
    ASSERT_EQ(Wait(first), 0) << Output(first);
    EXPECT_NE(TextAt(ReadDump(folder.path() / "named.json"), "PanelInput/MessageWindow/Message").find("Kaito"), std::string::npos)
        << "the typed name is in the owner's answer";

    // The lit copies of the heart, the phone, the footer with its items button and a
    // customer's wanted product lie on their originals.
    ExpectOnItsOriginal(ReadDump(folder.path() / "lit_heart.json"), "SpotlightCanvas/Heart", "FooterCanvas/Footer/Heart");
    ExpectOnItsOriginal(ReadDump(folder.path() / "lit_phone.json"), "SpotlightCanvas/BtnPhone", "GameCanvas/BtnPhone");
    const auto footer = ReadDump(folder.path() / "lit_footer.json");
    ExpectOnItsOriginal(footer, "SpotlightCanvas/Footer", "FooterCanvas/Footer");
    ExpectOnItsOriginal(footer, "SpotlightCanvas/Items", "FooterCanvas/Footer/Items");
    const auto detail = ReadDump(folder.path() / "lit_detail_product.json");
    const nlohmann::json* cell = NodeAt(detail, "SpotlightCanvas/ProductMenuItemsRow");
    const nlohmann::json* third = NodeAt(detail, "CustomerDetail/Sheet/ProductArea/Contents/ProductMenuItemsRow", 2);
    ASSERT_TRUE(cell && third) << detail.dump();
    EXPECT_EQ((*cell)["rect"], (*third)["rect"]) << "product 3's cell";
    ExpectOnItsOriginal(ReadDump(folder.path() / "sales.json"), "SpotlightCanvas/BtnSales", "GameCanvas/BtnSales");
    for (const char* shot : {"lit_phone.png", "lit_footer.png", "lit_detail_product.png", "lit_sales.png",
                             "outro_information.png", "outro_tips.png", "normal_game.png"})
        EXPECT_TRUE(std::filesystem::exists(folder.path() / shot)) << shot;
    // The outro's information page opens over the closed curtain.
    const auto outro = ReadDump(folder.path() / "outro_information.json");
    EXPECT_TRUE(NodeAt(outro, "NoticeCanvas/WebViewPanel/WebView")) << outro.dump();
    EXPECT_TRUE(NodeAt(outro, "CurtainCanvas/Curtain"));
    // Scene 18: item 1's row stands lit where the list drew it, with its label.
    const auto lit = ReadDump(folder.path() / "lit_item.json");
    const nlohmann::json* row = NodeAt(lit, "SpotlightCanvas/1");
    ASSERT_TRUE(row) << lit.dump();
    EXPECT_GE((*row)["rect"][0].get<double>(), 0.0) << "on screen";
    EXPECT_TRUE(NodeAt(lit, "SpotlightCanvas/1/SpotlightUI_TEXT"));

    // Past the chat, the customer list, the product menu and the second customer, with the
    // shop remodel passed over: the share button stands lit and usable.
    const auto sales = ReadDump(folder.path() / "sales.json");
    const nlohmann::json* button = NodeAt(sales, "SpotlightCanvas/BtnSales");
    ASSERT_TRUE(button) << sales.dump();
    EXPECT_TRUE((*button)["interactable"].get<bool>());

    // Past the outro the floor is loaded again as a normal game, opening with day 1's bonus.
    const auto prefs = engine::ReadWholeFile(data / "datas" / "preferences.txt");
    ASSERT_TRUE(prefs);
    EXPECT_NE(prefs->find("Key_TutorialScene\tCompleted"), std::string::npos) << *prefs;
    const auto day1 = ReadDump(folder.path() / "login_day1.json");
    EXPECT_TRUE(NodeAt(day1, "LoginBonusPanel/ContentsArea/Day1/Get")) << day1.dump();
    EXPECT_FALSE(NodeAt(day1, "LoginBonusPanel/ContentsArea/Day2/Get"));
    const auto left = ReadDump(folder.path() / "normal_game.json");
    EXPECT_TRUE(NodeAt(left, "Footer/Menus")) << "the footer is back";
    EXPECT_TRUE(NodeAt(left, "PRApps/OrvellApps")) << "the normal game's cross-promotion";
    // The tutorial's event ticket went on its event customer; the one shown is day 1's.
    EXPECT_EQ(TextAt(left, "BtnPhone/Badge/Value"), "1");
    const std::string money = MoneyShown(left);
    ASSERT_FALSE(money.empty()) << left.dump();

    const Process second = Start({kGame, "--headless", "--lang", GetParam(), "--clock", "2026-01-11 10:00:00", "--play",
                                  ScriptPath("floor_tutorial_next_day.play"), "--data-dir", data.string()},
                                 folder.path() / "output2.txt", {}, folder.path());
    ASSERT_EQ(Wait(second), 0) << Output(second);

    // No intro and no guide: the information page, the tips and day 2's bonus, on the
    // floor with the money and the tickets as they were left (the script checks the name).
    const auto day2 = ReadDump(folder.path() / "login_day2.json");
    EXPECT_FALSE(NodeAt(day2, "PanelInput/MessageWindow"));
    EXPECT_TRUE(NodeAt(day2, "LoginBonusPanel/ContentsArea/Day2/Get")) << day2.dump();
    const auto next = ReadDump(folder.path() / "next_day.json");
    EXPECT_EQ(MoneyShown(next), money);
    EXPECT_EQ(TextAt(next, "BtnPhone/Badge/Value"), "2");
    // The stock as bought: product 1 raised in scene 30, product 3 stocked in scene 23,
    // product 4 never bought.
    const auto products = ReadDump(folder.path() / "products.json");
    EXPECT_EQ(TextAt(products, "Content/Product_1/txtLevel"), "Rank 2") << products.dump();
    EXPECT_EQ(TextAt(products, "Content/Product_3/txtLevel"), "Rank 1");
    EXPECT_FALSE(NodeAt(products, "Content/Product_4/txtLevel"));
}

INSTANTIATE_TEST_SUITE_P(Languages, FloorTutorialPlay, ::testing::Values("ja", "en", "zh_CN", "zh_TW"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
