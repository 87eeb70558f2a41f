// The settings menu as the player meets it: the banner list in its shapes and failures,
// the name field, the two sound switches and the links.
#include <gtest/gtest.h>

#include <fstream>

#include "core/sound/SoundTestSupport.h"
#include "core/Utilities/PlayerSettingsValue.h"
#include "engine/Settings.h"
#include "engine/render/PixelBuffer.h"
#include "engine/loop/Application.h"
#include "menus/settings/Settings.h"
#include "menus/settings/SettingsMenu.h"
#include "ui/UiFixture.h"
#include "ui/dialog/DefaultDialog.h"
#include "ui/dialog/DialogManager.h"
#include "ui/menus/MenuTemplates.h"
#include "ui/promotion/OrvellBanners.h"

namespace {

// Fixture that runs the real settings menu with everything outside it replaced: sound clips are
// made up, the banner list is a local file, and opened addresses are recorded instead of launched.
// A test writes the list first, then calls Open(), which shows the menu and runs frames until the
// list has been handled, and then presses the menu's own handlers and reads back tiles, dialogs,
// sounds and stored settings.
class SettingsMenu : public uitest::UiTest {
protected:
    SettingsMenu() {
        // Only these two bundles have clips; any other name answers nullopt. The effects last 0.05
        // s, which is why stepping 0.1 s is enough to be past one.
        SoundManager::SetClipSource([](const std::string& bundle) -> std::optional<SoundManager::ClipList> {
            if (bundle == "sounds/bgm") return SoundManager::ClipList{soundtest::Clip(BGM::Table, 1), soundtest::Clip("title", 1)};
            if (bundle != "sounds/se") return std::nullopt;
            return SoundManager::ClipList{soundtest::Clip(SE::System_OK, 0.05), soundtest::Clip(SE::System_Cancel, 0.05)};
        });
        SoundManager::Loading({});
        hooks.Add(menus::InstallSettings());
        banners = folder.path() / "banners.json";
        // The address is set before any menu opens, but the file does not exist until
        // WriteBanners() runs, so a test that keeps this address writes its list before Open().
        engine::Settings::SetOverride("url.banners", "file://" + banners.string());
        // Returning true reports the page as opened, so the menu takes its normal path while the
        // address only lands in the vector.
        previousOpener = engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~SettingsMenu() override {
        // The opener installed by the constructor captures this, so it must be replaced before the
        // fixture is gone.
        engine::Application::SetUrlOpener(previousOpener);
        // Clears every override, including the ones a single test adds, such as platform.network,
        // so that none reaches the next test.
        engine::Settings::ClearOverrides();
    }

    // The temporary stream truncates any earlier list and closes at the end of the statement, so
    // the text is on disk before the caller goes on.
    void WriteBanners(const std::string& text) { std::ofstream(banners) << text; }
    // Returns null when no menu is found, so callers assert on the result before using it.
    Settings* Open() {
        DefaultUI::ShowSettings();
        Step(Frames(0.6) + 4);  // the list arrived and any dialog finished opening
        return engine::FindObjectOfType<Settings>();
    }
    // Keeps only tiles that sit directly under this menu's content node; a banner tile anywhere
    // else in the scene is not counted.
    static std::vector<OrvellBanners*> Tiles(Settings& menu) {
        std::vector<OrvellBanners*> tiles;
        for (auto* tile : engine::FindObjectsOfType<OrvellBanners>())
            if (tile->gameObject()->transform().parent() == &menu.contentsParent.Get()->transform()) tiles.push_back(tile);
        return tiles;
    }
    static DefaultDialog* TopDialog() {
        DialogManager* manager = DialogManager::Instance();
        if (!manager) return nullptr;
        // Searches from the back of the container, where the topmost dialog is, passing over empty
        // entries and inactive objects. The first active object decides: if it carries no
        // DefaultDialog the result is null, and nothing beneath it is looked at.
        for (auto it = manager->dialogContainer.rbegin(); it != manager->dialogContainer.rend(); ++it)
            if (*it && (*it)->activeSelf()) return (*it)->GetComponent<DefaultDialog>();
        return nullptr;
    }
    static std::string Label(engine::Button* button) {
        return button->gameObject()->GetComponentInChildren<engine::Text>()->text();
    }
    static engine::Color Face(engine::Button* button) { return button->GetComponent<engine::Image>()->color; }

    std::filesystem::path banners;
    engine::Application::UrlOpener previousOpener;
    std::vector<std::string> opened;
};

// The list on disk is valid and holds one entry, so the absence of tiles can only come from the
// network setting. Dismissing the dialog must leave the same menu instance open.
TEST_F(SettingsMenu, WithoutNetworkTheErrorDialogShowsAndTheMenuStaysWithoutTiles) {
    WriteBanners(R"([{"title": "A"}])");
    engine::Settings::SetOverride("platform.network", "none");
    Settings* menu = Open();
    ASSERT_NE(menu, nullptr);
    DefaultDialog* dialog = TopDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->txtTitle->text(), uitest::Text(uitest::Key::NetworkErrorMessage));
    dialog->btnYes->Press();
    Step(Frames(0.6));
    EXPECT_EQ(TopDialog(), nullptr);
    ASSERT_EQ(engine::FindObjectOfType<Settings>(), menu);
    EXPECT_TRUE(Tiles(*menu).empty());
}

// All cases run in one test on one fixture. The list {"Kept"}, 7, {"Dropped"} gives one tile:
// reading stops at the 7, so even the well-formed object after it is lost. A body that is not a
// list, or not JSON, gives no tiles.
TEST_F(SettingsMenu, TheBannerListMakesOneTilePerObjectUpToTheFirstThatIsNone) {
    struct Case {
        const char* body;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"[]", {}},
        {R"([{"title": "First", "url": "https://a.example/"}, {"title": "Second"}])", {"First", "Second"}},
        {R"([{"title": 5}, {"image": ["x"]}])", {"", ""}},  // values that are not strings count as absent
        {R"([{"title": "Kept"}, 7, {"title": "Dropped"}])", {"Kept"}},
        {R"({"title": "not a list"})", {}},
        {"not json at all", {}},
    };
    for (const auto& c : cases) {
        WriteBanners(c.body);
        Settings* menu = Open();
        ASSERT_NE(menu, nullptr) << c.body;
        std::vector<std::string> titles;
        for (OrvellBanners* tile : Tiles(*menu)) {
            titles.push_back(tile->txtTitle.Get()->text());
            EXPECT_FALSE(tile->imgBanner.Get()->enabled()) << "no picture has arrived: " << c.body;
        }
        EXPECT_EQ(titles, c.titles) << c.body;
        // A malformed list is silent, unlike a missing network, which raises the error dialog.
        EXPECT_EQ(TopDialog(), nullptr) << c.body;
        // The menu is closed and given two frames to go away, so that the next round's search
        // finds the newly opened one.
        menu->OnClickClose();
        Step(2);
    }
}

TEST_F(SettingsMenu, ATileOpensOnlyAnHttpsPage) {
    WriteBanners(R"([{"title": "No link"}, {"url": "http://a.example/"}, {"url": "file:///etc/passwd"},
                     {"url": "https://a.example/page"}])");
    Settings* menu = Open();
    ASSERT_NE(menu, nullptr);
    auto tiles = Tiles(*menu);
    ASSERT_EQ(tiles.size(), 4u);
    for (OrvellBanners* tile : tiles) {
        // Cleared for each tile, so the check below sees exactly one effect per tap. The tap
        // sounds the same whether or not the tile has a page to open.
        ClearSounds();
        tile->OnClickURL();
        Step(Frames(0.1));  // the short effect ends before the next tap
        EXPECT_EQ(Sounds(), std::vector<std::string>{SE::System_OK});
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://a.example/page"});
}

// Offline, the generated list and its pictures come from the content folder.
TEST_F(SettingsMenu, TheOfflineBannersShowThePicturesBesideTheirList) {
    // Without the fixture's override the setting falls back to its own value, so this test reads
    // no file written by WriteBanners().
    engine::Settings::ClearOverride("url.banners");
    Settings* menu = Open();
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> shown;
    for (OrvellBanners* tile : Tiles(*menu))
        if (tile->imgBanner.Get()->enabled() && tile->imgBanner.Get()->texture) shown.push_back(tile->txtTitle.Get()->text());
    EXPECT_EQ(shown, (std::vector<std::string>{"Salvora", "Orvell Games"}));
}

// A picture named beside a list read from a file is a file too; a path that climbs out of
// the list's folder, or one given in full, stays a downloaded address and must be https.
TEST_F(SettingsMenu, APictureBesideItsListLoadsAndNoneElsewhereOnTheDisk) {
    const auto lists = folder.path() / "lists";
    std::filesystem::create_directories(lists / "pictures");
    // outside.png really exists one level above the list's folder, so a picture missing from its
    // tile means the path was refused and not that the file was absent.
    for (const auto& file : {lists / "beside.png", lists / "pictures" / "below.png", folder.path() / "outside.png"}) {
        engine::PixelBuffer picture(8, 4);
        ASSERT_TRUE(engine::SavePng(picture, file));
    }
    const std::string outside = "file://" + (folder.path() / "outside.png").string();
    // The query in "below.png?v=1" must not become part of the file name. The encoded entry
    // decodes to pictures/../../outside.png, which goes down one folder and up two, ending beside
    // the lists folder, so the check has to hold after decoding.
    std::ofstream(lists / "banners.json") << R"([{"title": "beside", "image": "beside.png"},
        {"title": "below", "image": "pictures/below.png?v=1"},
        {"title": "up", "image": "../outside.png"},
        {"title": "up, encoded", "image": "pictures/%2E%2E/%2e%2e/outside.png"},
        {"title": "from the root", "image": ")" + (folder.path() / "outside.png").string() + R"("},
        {"title": "in full", "image": ")" + outside + R"("}])";
    engine::Settings::SetOverride("url.banners", "file://" + (lists / "banners.json").string());
    Settings* menu = Open();
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> titles, shown;
    for (OrvellBanners* tile : Tiles(*menu)) {
        titles.push_back(tile->txtTitle.Get()->text());
        if (tile->imgBanner.Get()->enabled()) shown.push_back(tile->txtTitle.Get()->text());
    }
    // A refused picture costs only the picture: all six tiles are still made.
    EXPECT_EQ(titles.size(), 6u);
    EXPECT_EQ(shown, (std::vector<std::string>{"beside", "below"}));
}

TEST_F(SettingsMenu, AResponseAfterTheMenuClosedIsDropped) {
    WriteBanners(R"([{"title": "Late"}])");
    DefaultUI::ShowSettings();
    // Closes the menu before a single frame has run, so the answer is still outstanding and
    // arrives during the step that follows.
    engine::FindObjectOfType<Settings>()->OnClickClose();
    Step(Frames(0.6));
    EXPECT_TRUE(engine::FindObjectsOfType<OrvellBanners>().empty());
    EXPECT_EQ(TopDialog(), nullptr);
}

TEST_F(SettingsMenu, ANameOfBlanksIsTakenAndAnEmptyOneRestoresTheStoredName) {
    WriteBanners("[]");
    SystemManager::SaveData().UserName = "Ren";
    Settings* menu = Open();
    ASSERT_NE(menu, nullptr);
    engine::InputField* field = menu->inputName.Get();
    EXPECT_EQ(field->text(), "Ren");

    ClearSounds();
    // An empty name is not an error: the field goes back to "Ren", the stored name stays, and the
    // confirming effect plays without a dialog.
    field->SetText("");
    menu->OnClickInputDone();
    Step(Frames(0.6));
    EXPECT_EQ(field->text(), "Ren");
    EXPECT_EQ(SystemManager::SaveData().UserName, "Ren");
    EXPECT_EQ(TopDialog(), nullptr);
    EXPECT_EQ(Sounds(), std::vector<std::string>{SE::System_OK});

    // Both names are stored exactly as typed, blanks untrimmed and markup kept as plain
    // characters.
    for (const std::string name : {"   ", "<b>Aa</b>"}) {
        field->SetText(name);
        menu->OnClickInputDone();
        Step(Frames(0.6));
        EXPECT_EQ(SystemManager::SaveData().UserName, name);
        DefaultDialog* dialog = TopDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->txtTitle->text(), uitest::Text(uitest::Key::NameChanged));
        // Dismissed in each round, so that the next round's TopDialog() can only find its own
        // dialog.
        dialog->btnYes->Press();
        Step(Frames(0.6));
    }

    // The intro's limit: twelve characters, counted as the player sees them.
    field->SetText("あいうえおかきくけこさしすせそ");
    // Fifteen characters go in and twelve remain. Each takes three bytes in UTF-8, so the kept
    // text is 36 bytes long; a limit counted in bytes would cut it far shorter.
    EXPECT_EQ(field->text(), "あいうえおかきくけこさし");
}

TEST_F(SettingsMenu, TheSwitchesShowTheirStateAndTheMusicComesBackAsItWas) {
    WriteBanners("[]");
    // Started before the menu opens, so there is a held clip for the switch to stop and bring
    // back.
    SoundManager::PlayBGM("title");
    Settings* menu = Open();
    ASSERT_NE(menu, nullptr);
    engine::Button* se = menu->btnSE.Get();
    engine::Button* bgm = menu->btnBGM.Get();
    EXPECT_EQ(Label(se), "ON");
    EXPECT_EQ(Label(bgm), "ON");

    ClearSounds();
    menu->OnClickBGM();
    EXPECT_FALSE(SoundManager::IsBGMOn());
    EXPECT_EQ(Label(bgm), "OFF");
    EXPECT_EQ(Face(bgm), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(SoundManager::BGMSource()->isPlaying());
    menu->OnClickBGM();
    EXPECT_EQ(Label(bgm), "ON");
    EXPECT_EQ(Face(bgm), engine::Color::white());
    EXPECT_TRUE(SoundManager::BGMSource()->isPlaying());
    EXPECT_EQ(SoundManager::BGMSource()->clipName(), "title") << "the held clip plays again";
    Step();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{SE::System_OK, SE::System_OK}));

    // Sound effects off: the switches confirm silently, the music's included.
    ClearSounds();
    // The press that turns effects off is itself silent, as are the two music presses after it.
    // They come in a pair so the music ends up on again. Turning effects back on is heard, so the
    // new state applies before the sound is played.
    menu->OnClickSE();
    EXPECT_FALSE(SoundManager::IsSoundOn());
    EXPECT_EQ(Label(se), "OFF");
    menu->OnClickBGM();
    menu->OnClickBGM();
    Step();
    EXPECT_TRUE(Sounds().empty());
    menu->OnClickSE();
    Step();
    EXPECT_EQ(Label(se), "ON");
    EXPECT_EQ(Sounds(), std::vector<std::string>{SE::System_OK});
}

TEST_F(SettingsMenu, MusicSwitchedOnWithNoClipHeldStartsTheFloorsMusic) {
    WriteBanners("[]");
    Settings* menu = Open();
    ASSERT_NE(menu, nullptr);
    // Precondition of the test: with a clip already held, switching the music back on would resume
    // that one and not fall back to BGM::Table.
    ASSERT_EQ(SoundManager::BGMSource()->clipName(), "");
    menu->OnClickBGM();
    menu->OnClickBGM();
    EXPECT_EQ(SoundManager::BGMSource()->clipName(), BGM::Table);
}

TEST_F(SettingsMenu, TheMenuShowsTheVersionAndItsLinksOpenTheirPages) {
    WriteBanners("[]");
    Settings* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->txtVersion.Get()->text(), uitest::Text(uitest::Key::Version) + " 1.1.0");
    ClearSounds();
    // These two links open without an effect, while the contact link plays one. The first opens
    // the address from PRIVACY_POLICY(), whatever the handler's name suggests.
    menu->OnClickWhatsNew();
    menu->OnClickHowToUse();
    Step();
    EXPECT_TRUE(Sounds().empty());
    menu->OnClickContactUs();
    Step();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], Utilities::PlayerSettingsValue::PRIVACY_POLICY());
    EXPECT_EQ(opened[1], Utilities::PlayerSettingsValue::OFFICIAL_HOWTOUSE());
    // rfind with position 0 can match only at the very start, so this is a prefix test; what
    // follows the scheme is left unchecked.
    EXPECT_EQ(opened[2].rfind("mailto:", 0), 0u);
    EXPECT_EQ(Sounds(), std::vector<std::string>{SE::System_OK});
}

}  // namespace
