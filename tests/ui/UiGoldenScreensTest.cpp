// The dialogs in their four styles and a message page in Japanese and English, drawn
// headless over a stand-in floor and compared with the goldens in tests/goldens/
// (SALVORA_UPDATE_GOLDENS=1 writes them anew; see support/GoldenImage.h).
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/widgets/Canvas.h"
#include "support/GoldenImage.h"
#include "support/ScopedLanguage.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/UiFixture.h"
#include "ui/dialog/DefaultDialog.h"
#include "ui/message/MessageWindowTemplate.h"

namespace {

using uitest::Key;
using uitest::Language;

using uitest::Text;

class UiGoldens : public uitest::UiTest {
protected:
    UiGoldens() {
        // Something of a shop floor behind, so the dimming shows.
        floor = engine::Canvas::Create("Floor", nullptr, 0)->gameObject();
        Box("Wall", {0, 0}, {1080, 1920}, engine::Color::FromBytes(0x4a, 0x2c, 0x5e));
        Box("Stage", {0, 1240}, {1080, 420}, engine::Color::FromBytes(0x7a, 0x3e, 0x6e));
        Box("Table", {140, 520}, {800, 260}, engine::Color::FromBytes(0xb0, 0x7a, 0x48));
        Box("Sofa", {90, 300}, {900, 200}, engine::Color::FromBytes(0x9c, 0x2f, 0x4f));
        Box("Header", {0, 1790}, {1080, 130}, engine::Color::FromBytes(0x1c, 0x10, 0x26));
        Box("Footer", {0, 0}, {1080, 170}, engine::Color::FromBytes(0x1c, 0x10, 0x26));
    }
    void Box(const char* name, engine::Vec2 at, engine::Vec2 size, engine::Color colour) {
        engine::GameObject* node = engine::GameObject::Create(name, floor);
        auto& t = node->transform();
        t.anchorMin = t.anchorMax = t.pivot = {0, 0};
        t.anchoredPosition = at;
        t.sizeDelta = size;
        node->AddComponent<engine::Image>()->color = colour;
    }
    ::testing::AssertionResult Matches(const std::string& golden) {
        const auto pixels = runtime->ReadPixels();
        if (!pixels) return ::testing::AssertionFailure() << "nothing drawn";
        return testsupport::MatchesGolden(*pixels, golden);
    }
    void Opened() { Step(Frames(0.5) + 2); }

    engine::GameObject* floor = nullptr;
};

TEST_F(UiGoldens, YesNoDialog) {
    testsupport::ScopedLanguage japanese(Language::Japanase);
    DefaultDialog::Instantiate(DialogStyle::YesNo, Text(Key::AppQuitMessage))->Show();
    Opened();
    EXPECT_TRUE(Matches("ui_dialog_yesno"));
}

TEST_F(UiGoldens, OkDialogOfTheNetworkError) {
    testsupport::ScopedLanguage japanese(Language::Japanase);
    SystemManager::ShowNetWorkErrorDialog("", [] {}, nullptr);
    Opened();
    EXPECT_TRUE(Matches("ui_dialog_ok"));
}

TEST_F(UiGoldens, ShareDialog) {
    testsupport::ScopedLanguage japanese(Language::Japanase);
    const std::string message = "<size=52>" + Text(Key::TutorialWaiterMessage1) + "\n</size><size=40>" +
                                Text(Key::TutorialWaiterMessage2) + "</size>";
    DefaultDialog::Instantiate(DialogStyle::Share, message)->Show();
    Opened();
    EXPECT_TRUE(Matches("ui_dialog_share"));
}

TEST_F(UiGoldens, EventsDialogInEnglish) {
    testsupport::ScopedLanguage english(Language::English);
    DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::Events, Text(Key::InterstialAdStartDialog));
    dialog->SetButtonYes(Text(Key::Yes), {});
    dialog->SetButtonEvent(Text(Key::DontDisplayToday), {});
    dialog->Show();
    Opened();
    EXPECT_TRUE(Matches("ui_dialog_events"));
}

TEST_F(UiGoldens, MessagePageInJapaneseAndEnglish) {
    const Tabula::TutorialsRow* namePage = nullptr;
    for (const auto& row : Tabula::Tutorials::Instance().Rows)
        if (row._Scene == 4) namePage = &row;
    ASSERT_NE(namePage, nullptr);
    auto* guide = engine::Canvas::Create("GuideCanvas", nullptr, 40);
    MessageBox* box = ui::BuildMessageWindow(guide->gameObject());
    SystemManager::SaveData().UserName = "Ren";
    const std::pair<Language, const char*> languages[] = {{Language::Japanase, "ui_message_ja"},
                                                          {Language::English, "ui_message_en"}};
    for (const auto& [language, golden] : languages) {
        testsupport::ScopedLanguage scoped(language);
        box->Show(*namePage, {}, {}, {});
        Step();
        Tap(box);  // completes the page at the next typing step
        Step(Frames(0.5));  // the arrow bobs on a fixed clock: the same place every run
        ASSERT_TRUE(box->IsPageComplete());
        EXPECT_TRUE(Matches(golden)) << golden;
    }
}

}  // namespace
