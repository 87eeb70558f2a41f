// The floor tutorial played from a fresh data folder through the real game, headless:
// the opening story, then the floor steps up to the share button, by taps and swipes on
// what is drawn.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/ProcessSupport.h"
#include "engine/AtomicFile.h"
#include "support/TempDataFolder.h"

using namespace apptest;

namespace {

nlohmann::json ReadDump(const std::filesystem::path& file) {
    const auto text = engine::ReadWholeFile(file);
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

const nlohmann::json* NodeAt(const nlohmann::json& dump, const std::string& suffix) {
    for (const auto& node : dump["nodes"])
        if (node["path"].get<std::string>().ends_with(suffix)) return &node;
    return nullptr;
}

TEST(FloorTutorialPlay, ANewPlayerIsTaughtTheFloorUpToTheShareButton) {
    testsupport::TempDataFolder folder;
    const auto script = testsupport::SourceDir() / "tests" / "app" / "scripts" / "floor_tutorial_new_player.play";
    const auto data = folder.path() / "data";
    const Process p = Start({kGame, "--headless", "--play", script.string(), "--data-dir", data.string()},
                            folder.path() / "output.txt", {}, folder.path());
    ASSERT_EQ(Wait(p), 0) << Output(p);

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
    const auto prefs = engine::ReadWholeFile(data / "datas" / "preferences.txt");
    ASSERT_TRUE(prefs);
    EXPECT_NE(prefs->find("Key_TutorialScene\tSales"), std::string::npos) << *prefs;
}

}  // namespace
