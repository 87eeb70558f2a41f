// The dialogs in their four styles and in both Chinese languages, and a message page in
// every language, drawn headless over a stand-in floor and compared with the goldens in
// tests/goldens/ (SALVORA_UPDATE_GOLDENS=1 writes them anew; see support/GoldenImage.h).
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/text/Fonts.h"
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
    static testsupport::GoldenTolerance WithTexts() {
        testsupport::GoldenTolerance tolerance;
        tolerance.textRegions = testsupport::TextRegions();
        return tolerance;
    }
    ::testing::AssertionResult Matches(const std::string& golden) {
        const auto pixels = runtime->ReadPixels();
        if (!pixels) return ::testing::AssertionFailure() << "nothing drawn";
        return testsupport::MatchesGolden(*pixels, golden, WithTexts());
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

TEST_F(UiGoldens, MessagePageInEveryLanguage) {
    const Tabula::TutorialsRow* namePage = Tabula::Tutorials::Instance().FindFirst(&Tabula::TutorialsRow::_Scene, 4);
    ASSERT_NE(namePage, nullptr);
    auto* guide = engine::Canvas::Create("GuideCanvas", nullptr, 40);
    MessageBox* box = ui::BuildMessageWindow(guide->gameObject());
    SystemManager::SaveData().UserName = "Ren";
    const std::pair<Language, const char*> languages[] = {{Language::Japanase, "ui_message_ja"},
                                                          {Language::English, "ui_message_en"},
                                                          {Language::ChineseSimplified, "ui_message_zh_hans"},
                                                          {Language::ChineseTraditional, "ui_message_zh_hant"}};
    for (const auto& [language, golden] : languages) {
        testsupport::ScopedLanguage scoped(language);
        box->Show(*namePage, {}, {}, {});
        Step();
        Tap(box);  // completes the page at the next typing step
        Step(Frames(0.5));  // the arrow bobs on a fixed clock: the same place every run
        ASSERT_TRUE(box->IsPageComplete());
        EXPECT_TRUE(Matches(golden)) << golden;
        if (language == Language::ChineseSimplified || language == Language::ChineseTraditional) {
            // The same frame in the Japanese face must not pass.
            engine::text::Fonts::SetLanguageSource([] { return static_cast<int>(Language::Japanase); });
            const auto pixels = runtime->ReadPixels();
            SystemManager::ConnectLowerLayers();
            ASSERT_TRUE(pixels);
            EXPECT_FALSE(testsupport::ComparesEqualToGolden(*pixels, golden, WithTexts())) << golden;
        }
    }
}

// Chinese dialogs, and the same screens drawn in the Japanese face, which must not pass:
// the shared ideographs and the punctuation take other forms there.
struct ChineseCase {
    Language language;
    const char* golden;
    friend void PrintTo(const ChineseCase& c, std::ostream* out) { *out << c.golden; }
};

class ChineseDialogGoldens : public UiGoldens, public ::testing::WithParamInterface<ChineseCase> {
protected:
    ~ChineseDialogGoldens() override { SystemManager::ConnectLowerLayers(); }  // the face follows the language again
};

TEST_P(ChineseDialogGoldens, MatchInTheirOwnFaceAndFailInTheJapaneseOne) {
    testsupport::ScopedLanguage chinese(GetParam().language);
    DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::YesNo, Text(Key::AppQuitMessage));
    dialog->Show();
    Opened();
    EXPECT_TRUE(Matches(GetParam().golden));

    engine::text::Fonts::SetLanguageSource([] { return static_cast<int>(Language::Japanase); });
    Step();
    const auto pixels = runtime->ReadPixels();
    ASSERT_TRUE(pixels);
    EXPECT_FALSE(testsupport::ComparesEqualToGolden(*pixels, GetParam().golden, WithTexts()))
        << "the Japanese face passed for " << GetParam().golden;
}

INSTANTIATE_TEST_SUITE_P(BothChineseLanguages, ChineseDialogGoldens,
                         ::testing::Values(ChineseCase{Language::ChineseSimplified, "ui_dialog_yesno_zh_hans"},
                                           ChineseCase{Language::ChineseTraditional, "ui_dialog_yesno_zh_hant"}),
                         [](const auto& info) { return std::string(info.param.golden); });

}  // namespace
