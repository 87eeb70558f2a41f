// The settings menu at its top and scrolled to its banner tiles, pictures fetched over https, in
// Japanese and English, compared with the goldens.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "engine/net/WebRequest.h"
#include "engine/Settings.h"
#include "engine/render/PixelBuffer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "menus/settings/Settings.h"
#include "menus/settings/SettingsMenu.h"
#include "support/GoldenImage.h"
#include "support/LoopbackServer.h"
#include "support/ScopedLanguage.h"
#include "support/WaitUntil.h"
#include "ui/UiFixture.h"
#include "ui/menus/MenuTemplates.h"
#include "ui/menus/uGUIRichScrollRect.h"
#include "ui/promotion/OrvellBanners.h"

namespace {

// A banner picture: two bands of colour with a light stripe, so placement shows.
void WriteBanner(const std::filesystem::path& file, engine::Color top, engine::Color bottom) {
    engine::PixelBuffer picture(600, 200);
    // Columns are 40 pixels wide and every fifth is white, so the stripes cover x 0 to 39, 200 to
    // 239 and 400 to 439; the two bands meet at y 100.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.Set(x, y, (x / 40) % 5 == 0 ? engine::Color::white() : (y < 100 ? top : bottom));
    ASSERT_TRUE(engine::SavePng(picture, file));
}

// Runs the settings menu against a local https server that hands out a banner list and two
// pictures from the test's own folder, so the real transfer path is used. Everything the menu will
// fetch is in place before a test opens it.
class SettingsScreens : public uitest::UiTest {
protected:
    SettingsScreens() {
        WriteBanner(folder.path() / "one.png", engine::Color::FromBytes(0x9b, 0x3d, 0x6e), engine::Color::FromBytes(0x3d, 0x5e, 0x9b));
        WriteBanner(folder.path() / "two.png", engine::Color::FromBytes(0x2f, 0x8a, 0x6b), engine::Color::FromBytes(0xd9, 0xa4, 0x41));
        // Serves the folder over https. Its base address is known only once it exists, so the list
        // and the override that use it come later.
        server = std::make_unique<testsupport::LoopbackServer>(folder.path(), testsupport::LoopbackServer::Limits{},
                                                                testsupport::LoopbackServer::Transport::Https);
        // The server brings its own certificate, which the transfers must be told to trust or the
        // fetches would be refused.
        engine::WebTransfers::SetTrustedCertificatesOverride(server->CertificateFile().string());
        const std::string base = server->BaseUrl();
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement. The second entry deliberately has no url, only a title and a picture.
        std::ofstream(folder.path() / "banners.json")
            << R"([{"title": "Salvora", "image": ")" << base << R"(/one.png", "url": "https://www.orvell.example/"},
                  {"title": "Orvell Games", "image": ")" << base << R"(/two.png"}])";
        // Set before the menu opens, so that the banners are looked up on the local server.
        engine::Settings::SetOverride("url.banners", base + "/banners.json");
        hooks.Add(menus::InstallSettings());
        auto* floor = engine::Canvas::Create("Floor", nullptr, 0)->gameObject();
        auto* wall = engine::GameObject::Create("Wall", floor);
        wall->transform().StretchToParent();
        wall->AddComponent<engine::Image>()->color = engine::Color::FromBytes(0x4a, 0x2c, 0x5e);
    }
    // Both overrides live outside the fixture and would otherwise reach later tests. They are
    // dropped while the server still exists, since members are destroyed after this body.
    ~SettingsScreens() override {
        engine::WebTransfers::SetTrustedCertificatesOverride("");
        engine::Settings::ClearOverrides();
    }

    // Steps, pacing the frames to the wall clock, until every banner picture is in.
    bool WaitForPictures(std::size_t expected) {
        const auto allShown = [expected] {
            std::size_t shown = 0;
            // Adds 1 for a tile whose picture is enabled and 0 for one still waiting.
            for (auto* tile : engine::FindObjectsOfType<OrvellBanners>()) shown += tile->imgBanner.Get()->enabled();
            return shown == expected;
        };
        // The transfers take real time, so the frames are spaced by 10 milliseconds; stepping
        // without a pause could use up many frames before any data arrives.
        return testsupport::WaitUntil(allShown, std::chrono::seconds(20), [this] { Step(); }, std::chrono::milliseconds(10));
    }

    // Takes the current frame and compares it; when no pixels can be read, only this helper ends
    // and the test continues.
    void Shot(const std::string& golden) {
        const auto pixels = runtime->ReadPixels();
        ASSERT_TRUE(pixels);
        testsupport::GoldenTolerance tolerance;
        tolerance.textRegions = testsupport::TextRegions();
        EXPECT_TRUE(testsupport::MatchesGolden(*pixels, golden, tolerance)) << golden;
    }

    // Kept for the fixture's whole life, because the menu fetches its list and pictures anew in
    // each round.
    std::unique_ptr<testsupport::LoopbackServer> server;
};

TEST_F(SettingsScreens, TheMenuAtItsTopAndAtItsBanners) {
    for (const auto& [language, suffix] : {std::pair{uitest::Language::Japanase, "ja"}, std::pair{uitest::Language::English, "en"}}) {
        testsupport::ScopedLanguage scoped(language);
        SystemManager::SaveData().UserName = "Ren";
        DefaultUI::ShowSettings();
        // Both pictures have to be in before the first shot, even though it shows the top of the
        // menu.
        ASSERT_TRUE(WaitForPictures(2)) << suffix;
        Step(Frames(1.5));
        Shot(std::string("menus_settings_top_") + suffix);
        auto* menu = engine::FindObjectOfType<Settings>();
        ASSERT_NE(menu, nullptr);
        auto* scroll = menu->gameObject()->GetComponentInChildren<uGUIRichScrollRect>();
        ASSERT_NE(scroll, nullptr);
        // The pictures may have changed the sizes, and the scroll position is a share of the
        // content height, so the layout is brought up to date first.
        engine::LayoutRebuilder::Rebuild(menu->gameObject());
        // 0 is the lower end of the scroll range, where the banner tiles are.
        scroll->SetVerticalNormalizedPosition(0);
        Step(Frames(1.5));  // the scrollbar handle has faded
        Shot(std::string("menus_settings_") + suffix);
        // Closed with two frames to go, so the next language builds its own menu and tiles, and
        // WaitForPictures counts no old ones.
        menu->OnClickClose();
        Step(2);
    }
}

}  // namespace
