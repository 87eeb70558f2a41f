// The share block: its default texts, the capture written into datas and read back before
// a Twitter share, the LINE address and its escaping, and what a share that cannot start,
// or whose capture cannot be read, reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Utilities/PlayerSettingsValue.h"
#include "engine/DataFolder.h"
#include "engine/Url.h"
#include "engine/render/PixelBuffer.h"
#include "engine/Settings.h"
#include "engine/loop/Application.h"
#include "support/ScopedLanguage.h"
#include "support/ScriptedShareSheet.h"
#include "ui/UiFixture.h"
#include "ui/dialog/DefaultDialog.h"
#include "ui/share/ShareItems.h"
#include "ui/share/ShareItemsTemplate.h"

namespace {

using testing::ElementsAre;
using uitest::Key;
using uitest::Text;
using Utilities::ShareType;
namespace fs = std::filesystem;

// One report of a finished share. The comparison lets a test match a whole list of reports at
// once, including their order and number.
struct Outcome {
    bool succeeded;
    ShareType type;
    bool operator==(const Outcome&) const = default;
};

// Puts recorders in place of the platform's share sheet and the address opener. A share then
// leaves its traces in three places: the request in the sheet, the address in opened, and the
// block's report in outcomes.
class ShareBlock : public uitest::UiTest {
protected:
    ShareBlock() {
        auto scripted = std::make_unique<testsupport::ScriptedShareSheet>();
        // A plain view of the sheet, taken before ownership moves to the platform. It holds until
        // another sheet is set.
        sheet = scripted.get();
        platform::SetShareSheet(std::move(scripted));
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            // Read at the time of each call, so a test can make the opener fail after the fixture
            // is built.
            return openerWorks;
        });
    }
    ~ShareBlock() override {
        // The runtime ends first, while the sheet and the opener that its objects may still use
        // exist. The opener holds a pointer to this fixture, so it has to be cleared before the
        // fixture goes.
        runtime.End();
        platform::SetShareSheet(nullptr);
        engine::Application::SetUrlOpener({});
        engine::Settings::ClearOverrides();
    }
    // A block on the dialog canvas, awake, reporting into outcomes.
    ShareItems* MakeBlock() {
        ShareItems* items = ui::BuildShareItems(DefaultUI::DefaultCanvas()->gameObject(), {900, 170});
        items->gameObject()->SetActive(true);
        // Reports are collected in order, so a share reported twice shows up as an extra entry.
        items->ShareCompletion = [this](bool ok, ShareType type) { outcomes.push_back({ok, type}); };
        Step();  // laid out
        return items;
    }

    testsupport::ScriptedShareSheet* sheet = nullptr;
    std::vector<std::string> opened;
    bool openerWorks = true;
    std::vector<Outcome> outcomes;
};

TEST_F(ShareBlock, ANewBlockSharesTheHeroinesTwoLinesAndTheGamesPage) {
    for (auto language : {uitest::Language::Japanase, uitest::Language::English}) {
        testsupport::ScopedLanguage scoped(language);
        // Made without a game object and never woken, so the default texts have to be there
        // without any setup. It is built anew inside the loop to pick up the language in force.
        ShareItems items;
        EXPECT_EQ(items.ShareText(), Text(Key::TutorialTevriMessage1) + "\n" + Text(Key::TutorialTevriMessage2));
        EXPECT_EQ(items.ShareURL(), Utilities::PlayerSettingsValue::URL_SHARE());
        EXPECT_FALSE(items.ShareTexture());
    }
}

TEST_F(ShareBlock, TwitterAndFacebookGoThroughTheSheetWithTheTitleAndPattern) {
    ShareItems* items = MakeBlock();
    items->ShareText("Come to the club");
    Tap(items->btnTwitter);
    Tap(items->btnFacebook);
    Step();
    // Both requests are kept, in the order of the taps.
    ASSERT_EQ(sheet->requests.size(), 2u);
    EXPECT_EQ(sheet->requests[0].title, Text(Key::AppNameLong));
    EXPECT_EQ(sheet->requests[0].message, "Come to the club") << "the page address is not added";
    EXPECT_EQ(sheet->requests[0].packagePattern, "twi");
    EXPECT_FALSE(sheet->requests[0].picture) << "no capture asked for: a text-only share";
    EXPECT_EQ(sheet->requests[1].packagePattern, "facebook.katana");
    EXPECT_THAT(outcomes, ElementsAre(Outcome{true, ShareType::Twitter}, Outcome{true, ShareType::Facebook}));
    EXPECT_EQ(Count(Sounds(), SE::System_OK), 2);
}

TEST_F(ShareBlock, ATwitterShareAttachesTheCaptureWrittenIntoDatasAndReadTwoFramesLater) {
    ShareItems* items = MakeBlock();
    items->TakeCaptureName = "characters.png";
    const fs::path file = engine::DataFolder::Path() / "datas" / "characters.png";
    Tap(items->btnTwitter);  // the tap is handled in this frame
    EXPECT_FALSE(fs::exists(file)) << "captured one frame later";
    Step();
    EXPECT_TRUE(fs::exists(file)) << "written when that frame was drawn";
    EXPECT_TRUE(sheet->requests.empty()) << "read back one frame after the capture";
    // Steps until the request arrives, ten frames at most, so a capture that is never read back
    // fails the test instead of hanging it.
    ASSERT_TRUE(runtime.StepUntil([&] { return !sheet->requests.empty(); }, 10));
    ASSERT_TRUE(sheet->requests[0].picture);
    // The size of the whole screen: the capture is not cut down to the block or the dialog.
    EXPECT_EQ(sheet->requests[0].picture->width(), 1080);
    EXPECT_EQ(sheet->requests[0].picture->height(), 1920);
    // The picture read back also becomes the block's own, the same object that the sheet received.
    EXPECT_EQ(items->ShareTexture(), sheet->requests[0].picture);
    Step();
    EXPECT_THAT(outcomes, ElementsAre(Outcome{true, ShareType::Twitter}));
    EXPECT_EQ(SystemManager::GetScreenShotPath("characters.png"), file.string());
}

TEST_F(ShareBlock, ACaptureIsReadBackFromAFolderWithBlanksAndNonAsciiLetters) {
    engine::DataFolder::SetOverride(folder.path() / "my data ダイヤ");
    ShareItems* items = MakeBlock();
    items->TakeCaptureName = "characters.png";
    Tap(items->btnTwitter);
    // The result is kept instead of asserted here. A failed ASSERT would leave the test at once,
    // and the folder override below would not be put back.
    const bool shared = runtime.StepUntil([&] { return !outcomes.empty(); }, 10);
    engine::DataFolder::SetOverride(folder.path());
    ASSERT_TRUE(shared);
    EXPECT_THAT(outcomes, ElementsAre(Outcome{true, ShareType::Twitter}));
    ASSERT_EQ(sheet->requests.size(), 1u);
    EXPECT_TRUE(sheet->requests[0].picture);
}

TEST_F(ShareBlock, ACaptureThatCannotBeReadBackIsNeverShared) {
    ShareItems* items = MakeBlock();
    items->TakeCaptureName = "characters.png";
    // A folder in the capture's place: nothing can be written or read there.
    fs::create_directories(engine::DataFolder::Path() / "datas" / "characters.png" / "inside");
    Tap(items->btnFacebook);
    // The scripted sheet would accept a request here, so the false report comes from the capture,
    // and the empty request list shows that the share stopped before the sheet.
    ASSERT_TRUE(runtime.StepUntil([&] { return !outcomes.empty(); }, 20));
    EXPECT_THAT(outcomes, ElementsAre(Outcome{false, ShareType::Facebook}));
    EXPECT_TRUE(sheet->requests.empty());
}

TEST_F(ShareBlock, APictureFetchedFromAnAddressIsSharedAndAFailedFetchKeepsTheOldOne) {
    const fs::path png = folder.path() / "picture.png";
    // A size unlike the screen's, so a width of 4 proves that the picture came from this file.
    engine::PixelBuffer pixels(4, 3);
    ASSERT_TRUE(engine::SavePng(pixels, png));
    ShareItems* items = MakeBlock();
    items->ShareTextureURL(engine::FileUrl(png));
    ASSERT_TRUE(runtime.StepUntil([&] { return items->ShareTexture() != nullptr; }, 30));
    const auto fetched = items->ShareTexture();
    EXPECT_EQ(fetched->width(), 4);

    items->ShareTextureURL(engine::FileUrl(folder.path() / "missing.png"));
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // address is fetched.
    std::ofstream(folder.path() / "not-a-picture.png") << "text";
    items->ShareTextureURL(engine::FileUrl(folder.path() / "not-a-picture.png"));
    Step(10);
    // Neither the absent file nor the one that is no picture may replace or clear the earlier
    // picture.
    EXPECT_EQ(items->ShareTexture(), fetched);
    Tap(items->btnFacebook);
    Step();
    ASSERT_EQ(sheet->requests.size(), 1u);
    EXPECT_EQ(sheet->requests[0].picture, fetched);
}

TEST_F(ShareBlock, AShareThatCannotStartReportsFalse) {
    ShareItems* items = MakeBlock();
    // The scripted answer has three states: true accepts, false refuses, and an empty one never
    // answers.
    sheet->answer = false;
    openerWorks = false;
    Tap(items->btnTwitter);
    Tap(items->btnLINE);
    Step();
    EXPECT_THAT(outcomes, ElementsAre(Outcome{false, ShareType::Twitter}, Outcome{false, ShareType::LINE}));

    // With no share sheet at all.
    platform::SetShareSheet(nullptr);
    // The platform owned the scripted sheet and has just been given another, so the old pointer
    // may not be used any more.
    sheet = nullptr;
    outcomes.clear();
    Tap(items->btnFacebook);
    Step();
    EXPECT_THAT(outcomes, ElementsAre(Outcome{false, ShareType::Facebook}));
}

TEST_F(ShareBlock, LineOpensTheHttpsTextShareAddressWithTheEscapedTextAndPage) {
    ShareItems* items = MakeBlock();
    items->ShareText("Hi there+you");
    items->ShareURL("https://example.com/a?b=c");
    Tap(items->btnLINE);
    // Looked at straight after the tap: this way of sharing needs no further frame, neither for
    // the address nor for the report.
    ASSERT_EQ(opened.size(), 1u);
    // The text and the page are joined by a line break and then escaped: a blank becomes +, a real
    // plus becomes %2b so that it is not read as a blank, the line break becomes %0a, and the
    // colon and slashes of the page become %3a and %2f.
    EXPECT_EQ(opened[0], "https://line.me/R/msg/text/?Hi+there%2byou%0ahttps%3a%2f%2fexample.com%2fa%3fb%3dc");
    EXPECT_THAT(outcomes, ElementsAre(Outcome{true, ShareType::LINE}));
    EXPECT_TRUE(sheet->requests.empty()) << "LINE never uses the sheet";
    EXPECT_EQ(items->LastType(), ShareType::LINE);

    // The host is looked up when an address is built, so the override works at once; the fixture's
    // destructor clears it.
    engine::Settings::SetOverride("share.line-host", "line.example");
    EXPECT_EQ(ShareItems::LineShareAddress("x"), "https://line.example/R/msg/text/?x");
}

TEST_F(ShareBlock, ASheetThatNeverAnswersLeavesTheShareDialogToItsCloseButton) {
    // Empties the answer, so the request is taken but no result ever comes back.
    sheet->answer.reset();
    DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::Share, "Share");
    dialog->ShareCompletion([&](bool ok, ShareType type) { outcomes.push_back({ok, type}); });
    dialog->Show();
    Step(Frames(0.5) + 1);
    // Held weakly, because closing destroys the dialog and a plain pointer could not tell.
    engine::WeakRef<engine::GameObject> object = dialog->gameObject();
    Tap(dialog->shareItems->btnTwitter);
    // Sixty frames without an answer: the dialog neither reports a failure by itself nor closes.
    Step(60);
    EXPECT_TRUE(outcomes.empty());
    ASSERT_TRUE(object) << "still open, waiting for nothing";
    Tap(dialog->btnYes);
    Step(Frames(0.4) + 2);
    EXPECT_FALSE(object);
}

TEST_F(ShareBlock, TheShareDialogClosesOnceItsShareWentOut) {
    DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::Share, "Share");
    std::vector<Outcome> heard;
    dialog->ShareCompletion([&](bool ok, ShareType type) { heard.push_back({ok, type}); });
    dialog->Show();
    Step(Frames(0.5) + 1);
    engine::WeakRef<engine::GameObject> object = dialog->gameObject();
    Tap(dialog->shareItems->btnLINE);
    // Heard before another frame passes; the dialog then goes away without its close button being
    // tapped.
    EXPECT_THAT(heard, ElementsAre(Outcome{true, ShareType::LINE}));
    Step(Frames(0.4) + 2);
    EXPECT_FALSE(object) << "closed after the share";
    EXPECT_EQ(opened.size(), 1u) << "one press, one share";
}

}  // namespace
