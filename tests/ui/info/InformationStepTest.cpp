// The information step as start-up runs it: the document fetched behind a please-wait
// dialog, the page in its panel, every way out running Close once, the not-today box, and
// the store-review prompt's two roads.
#include <gtest/gtest.h>

#include <fstream>

#include "core/Utilities/PrefKey.h"
#include "engine/PlayerPrefs.h"
#include "engine/Settings.h"
#include "engine/WallClock.h"
#include "engine/loop/Application.h"
#include "core/Utilities/PlayerSettingsValue.h"
#include "engine/loop/MainThreadQueue.h"
#include "support/LoopbackServer.h"
#include "support/ScopedLanguage.h"
#include "ui/UiFixture.h"
#include "ui/dialog/DefaultDialog.h"
#include "ui/dialog/DialogManager.h"
#include "ui/info/WebViewPanel.h"

namespace {

using platform::web::PageFetchResult;
using platform::web::PageOrigin;

// The heights are fixed so that a test can aim at a link: the notice takes 0 to 30, the first link
// 30 to 90 and the second 90 to 150, in page pixels.
constexpr const char* kPage = R"(<html><body style="margin:0"><p style="margin:0;height:30px">Notice</p>
<a href="salvora2://open_url?url=https%3A%2F%2Fwww.example.com%2Fnews.html" style="display:block;width:200px;height:60px">news</a>
<a href="https://www.example.com/other.html" style="display:block;width:200px;height:60px">other</a>
</body></html>)";

class InformationStep : public uitest::UiTest {
protected:
    InformationStep() {
        // This time yields the stamp 261229030405 expected below: two-digit year, month, day, then
        // the hour on a twelve-hour clock (15 becomes 03), minutes and seconds.
        engine::WallClock::Set(engine::DateTime(2026, 12, 29, 15, 4, 5));
        web = folder.path() / "web";
        std::filesystem::create_directories(web);
        engine::Settings::SetOverride("url.information-json", "file://" + (web / "information.json").string());
        // Addresses meant for the browser are recorded instead of opened, and reported as opened.
        // The previous opener is kept because the setting is global and the destructor has to put
        // it back.
        previousOpener = engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // Pages are served here: the example page and any file beside the document.
        platform::web::SetPageFetcher([this](engine::Component* host, const std::string& url, PageOrigin origin,
                                             std::function<void(PageFetchResult)> done) {
            pageRequests.push_back(url);
            // Both tests compare only the beginning, since the requested address carries a time
            // stamp at its end. The https is part of the match, so a page still asked for over
            // http would get the failure.
            const bool known = url.rfind("https://www.example.com/info.html", 0) == 0 || url.rfind("file://", 0) == 0;
            PageFetchResult result = known ? PageFetchResult{true, pageBody, ""} : PageFetchResult{false, "", "host not found"};
            // The answer is queued rather than given inside the call, so the caller has returned
            // before its callback runs, as with a real request.
            engine::MainThreadQueue::Post([done, result] { done(result); });
        });
    }
    ~InformationStep() override {
        // The back key also asks to quit; that question's state outlives the runtime.
        if (DefaultDialog* dialog = TopDialog(); dialog && SystemManager::IsQuitMessageShown()) dialog->btnNo->Press();
        engine::Application::SetUrlOpener(previousOpener);
        engine::Settings::ClearOverrides();
        engine::WallClock::UseSystemClock();
    }

    // The temporary stream closes at the end of the statement, so the text is fully on disk before
    // anything reads it. An earlier document is replaced, not appended to.
    void WriteDocument(const std::string& text) { std::ofstream(web / "information.json") << text; }
    void Start() {
        SystemManager::SetInformation(false);
        DefaultUI::ShowInformation(true, [this] { ++closes; });
    }
    // Until the document arrived and the dialogs settled.
    void Settle() { Step(Frames(0.5) + 4); }
    static WebViewPanel* Panel() { return engine::FindObjectOfType<WebViewPanel>(); }
    // Searches from the newest entry back and skips empty and inactive ones. The result is null
    // when there is no manager yet or no dialog is active, so tests check it before use.
    static DefaultDialog* TopDialog() {
        DialogManager* manager = DialogManager::Instance();
        if (!manager) return nullptr;
        for (auto it = manager->dialogContainer.rbegin(); it != manager->dialogContainer.rend(); ++it)
            if (*it && (*it)->activeSelf()) return (*it)->GetComponent<DefaultDialog>();
        return nullptr;
    }
    // Counts inactive dialogs too, unlike TopDialog(), so a zero here says more than a null there:
    // no dialog is left in the container, not even a hidden one.
    static std::size_t OpenDialogs() {
        std::size_t n = 0;
        if (DialogManager* manager = DialogManager::Instance())
            for (const auto& entry : manager->dialogContainer) n += bool(entry);
        return n;
    }

    std::filesystem::path web;
    engine::Application::UrlOpener previousOpener;
    std::vector<std::string> opened;
    std::vector<std::string> pageRequests;
    std::string pageBody = kPage;  // what every known page address answers
    int closes = 0;
};

TEST_F(InformationStep, APlainSchemePageWithAQueryOpensSecureWithoutCloseButton) {
    WriteDocument(R"({"url": "http://www.example.com/info.html?lang=ja", "show_splash": "1", "close": "0", "review": "1"})");
    Start();
    // Checked before a single frame has run: the dialog is up as soon as ShowInformation returns.
    // It offers no buttons, so the player can only wait.
    ASSERT_NE(TopDialog(), nullptr);  // please wait
    EXPECT_FALSE(TopDialog()->YesNoButton->activeSelf());
    Settle();
    // The document's review value ends up in the preferences, where the store-review prompt looks
    // for it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Utilities::PrefKey::Review, 0), 1);
    WebViewPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(pageRequests.size(), 1u);
    EXPECT_EQ(pageRequests[0], "https://www.example.com/info.html?lang=ja&ts=261229030405");
    // "close": "0" hides only the button; the not-today box stays available.
    EXPECT_FALSE(panel->btnClose->gameObject()->activeSelf());
    EXPECT_TRUE(panel->Toggle->activeSelf());
    EXPECT_TRUE(panel->_webView->isShown());
    EXPECT_EQ(panel->gameObject()->transform().parent(), DefaultUI::NoticeCanvas());
    EXPECT_EQ(OpenDialogs(), 0u);

    // A tapped link leaves the game through the browser instead of loading; the panel stays.
    const auto corners = panel->_webView->gameObject()->transform().GetWorldCorners();
    // The point lies 240 screen units below the view's top edge. At two units to a page pixel that
    // is 120, the middle of the second link, which spans 90 to 150.
    Click({corners[1].x + 20, corners[1].y - 2 * 120});
    Step(3);
    // Still the one request from opening the page, so the link was not loaded inside the view.
    EXPECT_EQ(pageRequests.size(), 1u);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://www.example.com/other.html"}));
    EXPECT_EQ(closes, 0);
    EXPECT_NE(Panel(), nullptr);

    // Only the back key (or pausing, or a page message) closes it: Close runs once, and
    // that back key does nothing else (no quit question over the closing page).
    PressBack();
    Step(2);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_FALSE(SystemManager::IsQuitMessageShown());
    EXPECT_EQ(OpenDialogs(), 0u);
    Step(3);
    EXPECT_EQ(closes, 1);
    PressBack();  // with the page gone the back key asks to quit again
    Step(1);
    // This leaves the quit question open on purpose; the fixture's destructor answers it with No,
    // or its state would reach the next test.
    EXPECT_TRUE(SystemManager::IsQuitMessageShown());
}

TEST_F(InformationStep, EveryWayOutRunsCloseOnce) {
    WriteDocument(R"({"url": "https://www.example.com/info.html", "show_splash": "1", "close": "1"})");
    // One way of leaving the page, with the addresses the browser should have received by the end
    // of it.
    struct Way {
        const char* name;
        std::function<void(WebViewPanel&)> leave;
        std::vector<std::string> opens;
    };
    // The last two message rows differ in their address: the https one reaches the browser, the
    // http one opens nothing, yet both close the panel. The load failure is reported by hand after
    // the page has already loaded, so that road is covered for an open panel as well.
    const Way ways[] = {
        {"close button", [this](WebViewPanel& p) { Tap(p.btnClose); }, {}},
        {"pause", [this](WebViewPanel&) { runtime->InjectFocus(false); }, {}},
        {"open_url message",
         [](WebViewPanel& p) {
             p._webView->onReceivedMessage({"open_url", {{"url", "https://www.example.com/news.html"}}});
         },
         {"https://www.example.com/news.html"}},
        {"open_url with a plain address",
         [](WebViewPanel& p) { p._webView->onReceivedMessage({"open_url", {{"url", "http://x.example/"}}}); },
         {}},
        {"page that fails to load",
         [](WebViewPanel& p) { p.OnLoadComplete(false, "connection refused"); }, {}},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        closes = 0;
        opened.clear();
        Start();
        Settle();
        WebViewPanel* panel = Panel();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->btnClose->gameObject()->activeSelf());
        way.leave(*panel);
        Step(3);
        // The pause row takes the focus away, and the next round would otherwise start without it.
        // Giving it back before the count is checked also shows that resuming doesn't run Close a
        // second time.
        runtime->InjectFocus(true);
        Step();
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(Panel(), nullptr);
        EXPECT_EQ(opened, way.opens);
    }
}

TEST_F(InformationStep, APageMessageOtherThanOpenUrlIsIgnored) {
    WriteDocument(R"({"url": "https://www.example.com/info.html", "show_splash": "1", "close": "1"})");
    Start();
    Settle();
    ASSERT_NE(Panel(), nullptr);
    // Even a message named "close" has no effect; the name must be open_url for the panel to
    // react.
    Panel()->OnReceivedMessage({"close", {}});
    Step(2);
    EXPECT_NE(Panel(), nullptr);
    EXPECT_EQ(closes, 0);
}

TEST_F(InformationStep, DocumentsThatShowNothingRunCloseAfterThePleaseWait) {
    struct Case {
        const char* document;
        int review;  // the preference afterwards
    };
    // The first row is valid, so its review value is stored although no page is shown. The second
    // asks for review as well, but its show_splash is a number, so the document is refused whole
    // and the preference stays at 0. The ftp row parses and fails later, on its scheme.
    const Case cases[] = {
        {R"({"url": "https://www.example.com/info.html", "show_splash": "0", "close": "1", "review": "1"})", 1},
        {R"({"url": "https://www.example.com/info.html", "show_splash": 1, "close": "1", "review": "1"})", 0},
        {R"({"show_splash": "1", "close": "1"})", 0},
        {R"({"url": "https://www.example.com/info.html", "show_splash": "1"})", 0},
        {"<html>not a document</html>", 0},
        {R"({"url": "ftp://www.example.com/info.html", "show_splash": "1", "close": "1"})", 0},
        // A page climbing out of the document's folder is no longer beside it: not https, not shown.
        {R"({"url": "../../../../etc/passwd", "show_splash": "1", "close": "1"})", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        // Without this the 1 stored by the first row would still be there for the rows that expect
        // 0.
        engine::PlayerPrefs::DeleteKey(Utilities::PrefKey::Review);
        closes = 0;
        WriteDocument(c.document);
        Start();
        // Close must not run inside the call, even when nothing will be shown; it waits until the
        // document has been read and the dialog is gone.
        EXPECT_EQ(closes, 0);
        Settle();
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(Panel(), nullptr);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(Utilities::PrefKey::Review, 0), c.review);
        Step(Frames(0.5));
        EXPECT_EQ(OpenDialogs(), 0u);  // the please-wait is gone and no error dialog came
    }
}

TEST_F(InformationStep, TheGeneratedOfflinePageLoadsFromBesideTheDocument) {
    WriteDocument(R"({"url": "information.html", "show_splash": "1", "close": "1"})");
    // The fetcher answers with pageBody and doesn't read this file, so the test is about the
    // address requested, not the file's contents.
    std::ofstream(web / "information.html") << kPage;
    Start();
    Settle();
    ASSERT_NE(Panel(), nullptr);
    ASSERT_EQ(pageRequests.size(), 1u);
    EXPECT_EQ(pageRequests[0], "file://" + (web / "information.html").string() + "?ts=261229030405");
}

// Pages that once crashed or froze the game: the load fails, the panel closes on its own,
// Close runs once and nothing else is asked of the player.
TEST_F(InformationStep, APagePastWhatTheViewLaysOutClosesThePanelAndTheGameGoesOn) {
    const auto repeat = [](const std::string& part, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) out += part;
        return out;
    };
    // The first three are huge, 220,000 characters or more, nested far too deep and partly never
    // closed. The last is only about 300 characters, but holds tables twenty deep, so a limit on
    // length alone would let it through.
    const std::string pages[] = {
        repeat("<div>", 20000) + "deep" + repeat("</div>", 20000),
        repeat("<table><tr><td>", 20000) + "deep",
        repeat("<b>", 100000) + "open",
        repeat("<table><tr><td>", 20) + "slow",
    };
    // With "close": "0" there is no close button, and the test presses nothing, so the panel can
    // only go away by itself.
    WriteDocument(R"({"url": "https://www.example.com/info.html", "show_splash": "1", "close": "0"})");
    for (const std::string& page : pages) {
        pageBody = page;
        closes = 0;
        Start();
        Settle();
        // Only the beginning of the page is printed, as a failure would otherwise write hundreds
        // of thousands of characters.
        EXPECT_EQ(closes, 1) << page.substr(0, 40);
        EXPECT_EQ(Panel(), nullptr) << page.substr(0, 40);
        EXPECT_EQ(OpenDialogs(), 0u) << page.substr(0, 40);
    }
}

TEST_F(InformationStep, TheCheckBoxKeepsThePageAwayForTheRestOfTheDay) {
    WriteDocument(R"({"url": "https://www.example.com/info.html", "show_splash": "1", "close": "1"})");
    Start();
    Settle();
    WebViewPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // The list compared near the end must start with the first tap on the box.
    ClearSounds();
    // Unticked, the box is an empty outline one can tick, not a flat grey square.
    const auto middle = [&] {
        // The sprite is looked up anew on each call, so the check follows the box even if ticking
        // it swaps the picture. Alpha 0 in the middle means an outline, 1 a filled box.
        const auto pixels = panel->imgCheckbox->sprite->texture->ReadPixels();
        return pixels.At(pixels.width / 2, pixels.height / 2).a;
    };
    EXPECT_EQ(middle(), 0.0f);
    Tap(panel->Toggle);
    Step();
    EXPECT_TRUE(panel->isOnCheck);
    EXPECT_EQ(middle(), 1.0f) << "ticked, the box is filled";
    EXPECT_EQ(panel->txtCheckbox->color, panel->ColorOn);
    EXPECT_EQ(panel->imgCheckbox->color, panel->ColorOn);
    // The choice counts from the tick itself; the page doesn't have to be closed first.
    EXPECT_FALSE(SystemManager::CanShowInformation());
    Tap(panel->Toggle);
    Step();
    EXPECT_TRUE(SystemManager::CanShowInformation());  // unticking deletes the date again
    EXPECT_EQ(panel->txtCheckbox->color, panel->ColorOff);
    Tap(panel->Toggle);
    Step();
    Tap(panel->btnClose);
    Step(3);
    // In order: tick, untick, tick again, close button. Unticking and closing share the cancel
    // sound.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{SE::System_OK, SE::System_Cancel, SE::System_OK, SE::System_Cancel}));
    ASSERT_EQ(closes, 1);

    // The same day: no request, Close at once.
    std::filesystem::remove(web / "information.json");
    // Called directly because Start() would run SetInformation(false) first. The count is already
    // 2 on the next line, before any frame has run, so Close is called within ShowInformation
    // itself.
    DefaultUI::ShowInformation(true, [this] { ++closes; });
    EXPECT_EQ(closes, 2);
    Step(Frames(0.5));
    EXPECT_EQ(OpenDialogs(), 0u);

    // The next day it comes again.
    WriteDocument(R"({"url": "https://www.example.com/info.html", "show_splash": "1", "close": "1"})");
    // A full day moves the clock from the 29th to the 30th at the same hour, so the stored date no
    // longer matches.
    engine::WallClock::Advance(engine::TimeSpan::FromHours(24));
    DefaultUI::ShowInformation(true, [this] { ++closes; });
    Settle();
    EXPECT_NE(Panel(), nullptr);
    // The page is open again and nobody has left it yet, so Close has not run a third time.
    EXPECT_EQ(closes, 2);
}

TEST_F(InformationStep, ATimeOutShowsTheOneButtonErrorWhoseButtonRunsClose) {
    testsupport::LoopbackServer server(web);
    server.SetFault("/information.json", testsupport::LoopbackServer::Fault::Stall());
    // Replaces the file address set by the fixture, because only a server can accept the request
    // and then never answer.
    engine::Settings::SetOverride("url.information-json", server.BaseUrl() + "/information.json");
    Start();
    // 121 seconds of frames, enough for the stalled request to reach its time limit.
    Step(Frames(121));
    DefaultDialog* error = TopDialog();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->dialogStyle, DialogStyle::OK);
    // The please-wait dialog keeps this group hidden, so its being active confirms that the dialog
    // on top is the error and not the wait.
    EXPECT_TRUE(error->YesNoButton->activeSelf());
    EXPECT_EQ(closes, 0);
    Step(Frames(0.5));
    error->btnYes->Press();
    Step(Frames(0.5) + 2);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(OpenDialogs(), 0u);
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(InformationStep, WithoutNetworkTheErrorDialogLeadsOn) {
    engine::Settings::SetOverride("platform.network", "none");
    // The document is valid and readable from disk, so the error can only come from the network
    // setting above.
    WriteDocument(R"({"url": "https://www.example.com/info.html", "show_splash": "1", "close": "1"})");
    Start();
    Settle();
    DefaultDialog* error = TopDialog();
    ASSERT_NE(error, nullptr);
    error->btnYes->Press();
    Step(Frames(0.5) + 2);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(pageRequests.empty());
}

// --- The store-review prompt ---

class ReviewPrompt : public InformationStep {
protected:
    // Presses a button of the dialog on top and lets the next one open.
    void Answer(bool yes) {
        // A failed ASSERT leaves only this function, not the test that called it; the checks after
        // the call still run.
        DefaultDialog* dialog = TopDialog();
        ASSERT_NE(dialog, nullptr);
        (yes ? dialog->btnYes : dialog->btnNo)->Press();
        Step(Frames(0.5) + 2);
    }
    std::string TopText() {
        // Without a dialog the text is empty, so a comparison with an expected title fails plainly
        // instead of crashing on a null pointer.
        DefaultDialog* dialog = TopDialog();
        return dialog ? dialog->txtTitle->text() : "";
    }
};

TEST_F(ReviewPrompt, YesYesRewardsOneDiaAndNeverAsksAgain) {
    testsupport::ScopedLanguage english(uitest::Language::English);
    auto& save = SystemManager::SaveData();
    save.Dia = 3;
    save.AppealLevel = 4;
    engine::PlayerPrefs::SetInt(Utilities::PrefKey::Review, 1);
    int headerRefreshes = 0;
    // The hook writes to a local variable by reference, so it has to be uninstalled before this
    // test returns.
    engine::HookToken header = engine::Hooks::Install<DefaultUI::HeaderUpdateStateHook>([&] { ++headerRefreshes; });
    ASSERT_TRUE(save.CanAppReviewLevel());

    DefaultUI::ShowAppReviewDialog();
    Step(Frames(0.5) + 2);
    EXPECT_EQ(TopText(), uitest::Text(uitest::Key::ReviewQuestion));
    EXPECT_EQ(TopDialog()->txtYes->text(), uitest::Text(uitest::Key::Yes));
    Answer(true);
    EXPECT_EQ(TopText(), uitest::Text(uitest::Key::ReviewReward));
    Answer(true);
    EXPECT_EQ(TopText(), uitest::Text(uitest::Key::ReviewThanks));
    // The reward is paid once, 3 + 1 = 4, at the second Yes, together with one header refresh and
    // the opening of the store page.
    EXPECT_EQ(save.Dia, 4);
    EXPECT_EQ(headerRefreshes, 1);
    EXPECT_EQ(opened, (std::vector<std::string>{Utilities::PlayerSettingsValue::URL_APP_REVIEW().at("Android")}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Utilities::PrefKey::Reviewed, 0), 1);
    header.Uninstall();

    // Level 30 is well past the point where a player who declined is asked again; the stored
    // Reviewed mark is what keeps the question away.
    save.AppealLevel = 30;
    EXPECT_FALSE(save.CanAppReviewLevel());
}

TEST_F(ReviewPrompt, NoThenYesOffersTheMailAndAsksAgainAtTheNextLevel) {
    auto& save = SystemManager::SaveData();
    save.Dia = 3;
    save.AppealLevel = 4;
    engine::PlayerPrefs::SetInt(Utilities::PrefKey::Review, 1);
    ASSERT_TRUE(save.CanAppReviewLevel());
    // The next level is already 5 before the dialog opens, so it doesn't depend on what the player
    // answers.
    EXPECT_EQ(save.NextReviewAppealLevel, 5);

    DefaultUI::ShowAppReviewDialog();
    Step(Frames(0.5) + 2);
    Answer(false);
    EXPECT_EQ(TopText(), uitest::Text(uitest::Key::AppImprove));
    Answer(true);
    ASSERT_EQ(opened.size(), 1u);
    // Only the start is compared: what matters is that a mail opens and not the store page.
    EXPECT_EQ(opened[0].rfind("mailto:", 0), 0u);
    EXPECT_EQ(save.Dia, 3);
    EXPECT_EQ(OpenDialogs(), 0u);

    EXPECT_FALSE(save.CanAppReviewLevel());  // the same level
    save.AppealLevel = 5;
    EXPECT_TRUE(save.CanAppReviewLevel());
}

TEST_F(ReviewPrompt, DecliningTheRewardOnlyClosesTheDialog) {
    DefaultUI::ShowAppReviewDialog();
    Step(Frames(0.5) + 2);
    Answer(true);
    Answer(false);
    EXPECT_EQ(OpenDialogs(), 0u);
    EXPECT_TRUE(opened.empty());
    // The first Yes alone neither opens the store nor marks the game as reviewed; both need the
    // second one.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Utilities::PrefKey::Reviewed, 0), 0);
}

}  // namespace
