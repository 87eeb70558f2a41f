// The desktop stand-ins: test-mode ads and their panels, the "none" settings, the sandbox
// store's answers, and the share sheet's pages. Every answer comes on a later frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/loop/Application.h"
#include "engine/render/Image.h"
#include "platform/desktop/Overlay.h"
#include "platform/Ads.h"
#include "engine/Log.h"
#include "platform/Analytics.h"
#include "platform/Reachability.h"
#include "platform/ShareSheet.h"
#include "platform/StandIns.h"
#include "platform/Store.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/desktop/SandboxStore.h"
#include "platform/desktop/TestModeAds.h"
#include "support/EngineFixture.h"
#include "support/GoldenImage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An object that owns the networks' receivers and writes what they hear.
class Listener final : public engine::Component {};

// The surface as the game lays it out with the test-mode ads: a band below the frame.
engine::RuntimeOptions WithBannerBand() {
    // Starts from the ordinary test options and changes the surface alone, so tests with the band
    // differ from the others in layout only.
    engine::RuntimeOptions options = testsupport::TestRuntime::DefaultOptions();
    options.surface = {platform::desktop::kBannerBand};
    return options;
}

class StandIns : public testsupport::EngineTest {
protected:
    explicit StandIns(engine::RuntimeOptions options = testsupport::TestRuntime::DefaultOptions())
        : EngineTest(std::move(options)) {
        owner = engine::GameObject::Create("Listener")->AddComponent<Listener>();
    }
    ~StandIns() override {
        // The runtime ends first, so that objects torn down with it still find the installed
        // services in place. The services, overrides and opener are process-wide and would
        // otherwise carry over into the next test.
        runtime.End();
        platform::SetAds(nullptr);
        platform::SetStore(nullptr);
        platform::SetShareSheet(nullptr);
        engine::Settings::ClearOverrides();
        engine::Application::SetUrlOpener({});
    }
    // The receiver is attached before Initialize(), so a message caused by initialising would be
    // recorded too. The returned reference belongs to the facade, which must outlive its use.
    platform::PrimaryAdNetwork& Primary(platform::AdsFacade& ads) {
        platform::PrimaryAdNetwork& primary = ads.Primary();
        primary.SetEventReceiver(owner, [this](const std::string& message) { messages.push_back(message); });
        primary.Initialize();
        return primary;
    }
    // Looks up the panel by name and the button beneath it, then clicks the button's centre, so
    // the tap goes through real input handling. A failed ASSERT here leaves only this helper; the
    // calling test carries on.
    void TapNode(const char* panel, const char* button) {
        engine::GameObject* root = engine::GameObject::Find(panel);
        ASSERT_TRUE(root) << panel;
        engine::GameObject* node = root->FindChild(button);
        ASSERT_TRUE(node) << button;
        const auto corners = node->transform().GetWorldCorners();
        // Corners 0 and 2 are diagonal, so half their sum is the centre: (0, 0) and (200, 100)
        // give (100, 50).
        Click((corners[0] + corners[2]) * 0.5f);
    }
    // Whole frames at 60 per second, plus one because the cast truncates, so the step always goes
    // past the given time: 0.5 s gives 31.
    static int Frames(float seconds) { return int(seconds * 60) + 1; }

    Listener* owner = nullptr;
    // In order of arrival and never cleared by the fixture; a test with several phases clears it
    // between them.
    std::vector<std::string> messages;
};

// The surface as the game lays it out with the test-mode ads: a band below the frame.
class StandInsWithBand : public StandIns {
protected:
    StandInsWithBand() : StandIns(WithBannerBand()) {}
};

TEST_F(StandIns, TestModeFillsARewardedVideoAndRewardsOnlyAViewThatRanToTheEnd) {
    platform::desktop::TestModeAds ads;
    platform::PrimaryAdNetwork& primary = Primary(ads);
    // Loading only starts the fill. The ad becomes ready after kFillFrames frames, not within the
    // call.
    primary.LoadRewardedVideo();
    EXPECT_FALSE(primary.IsRewardedVideoReady());
    Step(platform::desktop::TestModeAds::kFillFrames);
    EXPECT_TRUE(primary.IsRewardedVideoReady());

    // Watched to the end, then closed.
    primary.ShowRewardedVideo();
    // Showing uses up the loaded ad at once, so each further view needs its own load.
    EXPECT_FALSE(primary.IsRewardedVideoReady());
    Step(Frames(platform::desktop::TestModeAds::kVideoSeconds) + 1);
    TapNode("TestRewardedVideo", "Close");
    Step();
    // The reward message comes after the video stops and before the panel is reported hidden, so a
    // receiver already knows the outcome when the hidden message arrives.
    EXPECT_THAT(messages, ElementsAre("LOADEDREWARDED", "DISPLAYEDREWARDED", "VIDEOBEGAN", "VIDEOSTOPPED",
                                      "REWARDAPPROVEDINFO", "HIDDENREWARDED"));

    // Closed early: no reward message.
    messages.clear();
    primary.LoadRewardedVideo();
    Step(platform::desktop::TestModeAds::kFillFrames);
    primary.ShowRewardedVideo();
    // Thirty frames are half a second, well before the video's end.
    Step(30);
    TapNode("TestRewardedVideo", "Close");
    Step();
    // USERCLOSEDEARLY stands exactly where the reward message would be. The hidden message still
    // comes last, so it alone does not tell whether a reward was earned.
    EXPECT_THAT(messages, ElementsAre("LOADEDREWARDED", "DISPLAYEDREWARDED", "VIDEOBEGAN", "VIDEOSTOPPED",
                                      "USERCLOSEDEARLY", "HIDDENREWARDED"));
    EXPECT_FALSE(engine::GameObject::Find("TestRewardedVideo"));
}

TEST_F(StandInsWithBand, TheTestRewardedVideoPanelShowsItsCountdownAndClose) {
    platform::desktop::TestModeAds ads;
    platform::PrimaryAdNetwork& primary = Primary(ads);
    primary.ShowBanner();
    primary.LoadRewardedVideo();
    Step(platform::desktop::TestModeAds::kFillFrames);
    primary.ShowRewardedVideo();
    // 1.2 s is 73 frames, a fixed count, so the countdown shows the same value in each run and the
    // image can be compared.
    Step(Frames(1.2f));
    const auto pixels = runtime->ReadPixels();
    ASSERT_TRUE(pixels);
    EXPECT_TRUE(testsupport::MatchesGolden(*pixels, "platform_test_rewarded_video"));
}

// The bottom test banner fills the band below the game's frame and covers none of it;
// the band stays dark whether the banner shows or not, even where the game draws past
// its frame's edge.
TEST_F(StandInsWithBand, TheTestBannerHasTheBandBelowTheFrameToItself) {
    engine::GameObject* game = engine::GameObject::Create("Game");
    // The red image is as large as the frame but shifted down, so its lowest 100 units spill into
    // the band. Without that spill the dark-band checks would prove nothing.
    game->transform().anchoredPosition = {0, -100};   // 100 units past the frame's foot
    game->transform().sizeDelta = {1080, 1920};
    game->AddComponent<engine::Image>()->color = engine::Color::red();
    platform::desktop::TestModeAds ads;
    platform::PrimaryAdNetwork& primary = Primary(ads);
    // y counts upward from the frame's foot, so negative values lie in the band. Adding the band's
    // height gives the distance from the bottom of the surface, and subtracting from height - 1
    // turns it into a pixel row counted from the top. For y = -5 that is kBannerBand - 5 rows
    // above the lowest one.
    const auto row = [&](float y) {   // the colour at the middle of a reference row
        const auto pixels = runtime->ReadPixels();
        return pixels->At(540, pixels->height - 1 - int(y + platform::desktop::kBannerBand));
    };
    // 50 units below the foot is inside the part the red image spills into, so a dark pixel here
    // means the game's drawing is kept out of the band.
    EXPECT_LT(row(-50).r, 0.2f) << "an empty band before any banner";
    primary.ShowBanner();
    Step(platform::desktop::TestModeAds::kFillFrames + 1);
    engine::GameObject* strip = engine::GameObject::Find("TestBannerPrimary");
    ASSERT_TRUE(strip);
    const engine::Rect placed = strip->transform().GetWorldRect();
    // The strip's top edge lies on the frame's foot and its height equals the band's, so it fills
    // the band without overlapping the game.
    EXPECT_EQ(placed.yMax(), 0.0f);
    EXPECT_EQ(placed.height, platform::desktop::kBannerBand);
    EXPECT_EQ(placed.width, 1080.0f);
    // Checked just above and, on the next line, just below the foot, so that an error of a few
    // units in the banner's place would show.
    EXPECT_EQ(row(5).r, 1.0f) << "the frame's foot is the game's";
    EXPECT_LT(row(-5).r, 0.2f) << "the band is the banner's";
    primary.HideBanner();
    Step();
    EXPECT_LT(row(-50).r, 0.2f) << "and dark again without it";
}

TEST_F(StandIns, TestModeInterstitialsShowOnceLoadedAndReloadAfterClose) {
    platform::desktop::TestModeAds ads;
    platform::PrimaryAdNetwork& primary = Primary(ads);
    // Asked for before anything is loaded, on purpose: this yields the DISPLAYFAILED that opens
    // the expected list, and it does not stop the later preload from working.
    primary.ShowInterstitial();
    primary.PreloadInterstitial();
    Step(platform::desktop::TestModeAds::kFillFrames);
    ASSERT_TRUE(primary.IsInterstitialPreloaded());
    primary.ShowInterstitial();
    Step();
    TapNode("TestInterstitial", "Close");
    Step();
    EXPECT_THAT(messages, ElementsAre("DISPLAYFAILED", "LOADEDINTER", "DISPLAYEDINTER", "HIDDENINTER"));
    // The primary network does not refill by itself after a close; the caller has to preload
    // again.
    EXPECT_FALSE(primary.IsInterstitialPreloaded());

    platform::TertiaryAdNetwork& third = ads.Tertiary();
    // With automatic caching on, only the first load is requested by hand. Showing empties the
    // location, and closing starts the next fill, which the longer step below waits for.
    third.SetAutoCacheAds(true);
    third.CacheInterstitial("Home Screen");
    Step(platform::desktop::TestModeAds::kFillFrames);
    ASSERT_TRUE(third.HasCachedInterstitial("Home Screen"));
    third.ShowInterstitial("Home Screen");
    EXPECT_FALSE(third.HasCachedInterstitial("Home Screen"));
    Step();
    TapNode("TestInterstitial", "Close");
    Step(platform::desktop::TestModeAds::kFillFrames + 1);
    EXPECT_TRUE(third.HasCachedInterstitial("Home Screen")) << "automatic caching refills the location";
}

TEST_F(StandIns, TheSecondaryTestMovieReportsStartFinishAndClose) {
    platform::desktop::TestModeAds ads;
    std::vector<std::string> statuses;
    // Only the first of the three values is kept; it is the status whose sequence the test checks.
    ads.Secondary().SetMovieRewardTarget(owner, [&](const std::vector<std::string>& values) {
        ASSERT_EQ(values.size(), 3u);
        statuses.push_back(values[0]);
    });
    // Ready from the start: unlike the primary network's rewarded video, this movie needs no load
    // call and no frames beforehand.
    ASSERT_TRUE(ads.Secondary().IsMovieRewardPrepared());
    ads.Secondary().PlayMovieReward();
    EXPECT_THAT(statuses, IsEmpty()) << "never inside the call";
    Step(Frames(platform::desktop::TestModeAds::kVideoSeconds) + 1);
    TapNode("TestRewardedVideo", "Close");
    Step();
    EXPECT_THAT(statuses, ElementsAre("2", "3", "5"));
}

TEST_F(StandIns, SettingsSwitchEachStandInToNone) {
    struct Case {
        const char* value;
        bool standIns;
    };
    for (const Case& c : {Case{"none", false}, Case{"", true}, Case{"bogus", false}}) {
        engine::Settings::ClearOverrides();
        if (*c.value) {
            engine::Settings::SetOverride("platform.ads", c.value);
            engine::Settings::SetOverride("platform.store", c.value);
            engine::Settings::SetOverride("platform.share", c.value);
            engine::Settings::SetOverride("platform.network", c.value);
        }
        // Installing comes after the overrides, since they decide which implementations are put in
        // place.
        platform::InstallDesktopStandIns({{"p1", "Pack", "", "¥1", "JPY"}});
        EXPECT_EQ(dynamic_cast<platform::NoAds*>(&platform::CurrentAds()) == nullptr, c.standIns) << c.value;
        EXPECT_EQ(dynamic_cast<platform::NoStore*>(&platform::CurrentStore()) == nullptr, c.standIns) << c.value;
        EXPECT_EQ(dynamic_cast<platform::NoShareSheet*>(&platform::CurrentShareSheet()) == nullptr, c.standIns) << c.value;
        // The band is reserved only when there are test ads to fill it; otherwise the game gets
        // the surface without it.
        EXPECT_EQ(platform::StandInSurfaceLayout().bandBelow, c.standIns ? platform::desktop::kBannerBand : 0) << c.value;
        EXPECT_EQ(platform::Reachability::IsReachable(), c.standIns) << c.value;
    }

    // "none": no banner fill, no store, no share.
    engine::Settings::SetOverride("platform.ads", "none");
    engine::Settings::SetOverride("platform.store", "none");
    engine::Settings::SetOverride("platform.share", "none");
    platform::InstallDesktopStandIns({});
    // The "none" services still answer: each request fails on the next frame, so callers that wait
    // for a reply are not left hanging.
    Primary(platform::CurrentAds()).ShowBanner();
    std::vector<bool> connected;
    platform::CurrentStore().connected.Hook(owner, [&](bool ok) { connected.push_back(ok); });
    platform::CurrentStore().Connect();
    std::vector<bool> shared;
    platform::CurrentShareSheet().Share({"t", "m", nullptr, "twi"}, [&](bool ok) { shared.push_back(ok); });
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_THAT(connected, IsEmpty());
    EXPECT_THAT(shared, IsEmpty());
    Step();
    EXPECT_THAT(messages, ElementsAre("LOADBANNERFAILED"));
    EXPECT_THAT(connected, ElementsAre(false));
    EXPECT_THAT(shared, ElementsAre(false));
}

TEST_F(StandIns, TheSandboxStoreAnswersAFewFramesLaterAndKeepsWhatIsOwned) {
    platform::desktop::SandboxStore store({{"p1", "Pack (Salvora２)", "", "¥120", "JPY"}});
    std::vector<std::string> heard;
    store.connected.Hook(owner, [&](bool ok) { heard.push_back(ok ? "connected" : "not connected"); });
    store.productDetails.Hook(owner, [&](bool, std::vector<platform::StoreProduct> products) {
        heard.push_back("details " + std::to_string(products.size()));
    });
    store.purchased.Hook(owner, [&](bool ok, platform::StorePurchase p) { heard.push_back((ok ? "bought " : "not bought ") + p.productId); });
    store.consumed.Hook(owner, [&](bool ok, platform::StorePurchase p) { heard.push_back((ok ? "consumed " : "not consumed ") + p.productId); });
    store.Connect();
    // Asked in the same frame as Connect() without waiting for its answer. Both replies fall due
    // together and arrive in the order of the calls. "details 1" shows that the unknown id is left
    // out and does not fail the whole request.
    store.RequestProductDetails({"p1", "unknown"});
    Step(platform::desktop::SandboxStore::kAnswerFrames - 1);
    EXPECT_THAT(heard, IsEmpty());
    Step();
    EXPECT_THAT(heard, ElementsAre("connected", "details 1"));

    heard.clear();
    // An id outside the catalogue is refused without a panel, so the only confirmation open
    // afterwards is the one for p1.
    store.Purchase("unknown");
    store.Purchase("p1");
    Step();
    TapNode("SandboxStoreConfirm", "Buy");
    Step(platform::desktop::SandboxStore::kAnswerFrames);
    ASSERT_EQ(store.Owned().size(), 1u);
    const platform::StorePurchase bought = store.Owned()[0];
    // A second store with an empty catalogue sees the same order because it reads the owned list
    // from disk. Ownership therefore does not depend on the product still being offered.
    EXPECT_EQ(platform::desktop::SandboxStore({}).Owned()[0].orderId, bought.orderId) << "written down at once";
    store.Purchase("p1");  // owned and not consumed: refused without a panel
    store.Consume(bought);
    // The first call uses up the purchase, so the repeat finds nothing and is refused. The answers
    // keep the order of the calls.
    store.Consume(bought);
    Step(platform::desktop::SandboxStore::kAnswerFrames + 1);
    EXPECT_THAT(heard, ElementsAre("not bought unknown", "bought p1", "not bought p1", "consumed p1", "not consumed p1"));
    EXPECT_TRUE(store.Owned().empty());
    // Checked through a fresh store as well, since an entry left in the file would bring the
    // purchase back at the next start.
    EXPECT_TRUE(platform::desktop::SandboxStore({}).Owned().empty());
}

TEST(SandboxOwnedList, EachOrderIdIsOnePurchaseAndLinesThatAreNoPurchaseAreSkipped) {
    const std::string a = "jp.orvell.game.salvora.aoveth.product.001\tSANDBOX.6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b";
    const std::string b = "jp.orvell.game.salvora.aoveth.product.004\tSANDBOX.00000000-0000-4000-8000-000000000001";
    struct Case {
        const char* what;
        std::string text;
        std::size_t purchases;
        // firstSkipped counts lines from 1; 0 means that no line was skipped.
        int skipped, firstSkipped;
    };
    const Case cases[] = {
        {"one line", a + "\n", 1, 0, 0},
        {"three identical lines", a + "\n" + a + "\n" + a + "\n", 1, 0, 0},
        {"two purchases and blank lines, with CRLF", "\n" + a + "\r\n\n" + b, 2, 0, 0},
        {"no tab", "jp.orvell.product SANDBOX.6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b\n" + a, 1, 1, 1},
        {"another order form", a.substr(0, a.find('\t')) + "\tGPA.1234-5678\n" + b, 1, 1, 1},
        {"a second tab", a + "\tx\n" + b, 1, 1, 1},
        {"a bad product id", "jp/../x\tSANDBOX.00000000-0000-4000-8000-000000000002\n\tSANDBOX.00000000-0000-4000-8000-000000000003\n" + a,
         1, 2, 1},
        {"a guid cut short", a.substr(0, a.size() - 1) + "\n", 0, 1, 1},
        {"a guid of another version", a.substr(0, a.size() - 22) + "5" + a.substr(a.size() - 21) + "\n", 0, 1, 1},
        // The store sells no product it still holds: a second order of one is none of its own.
        {"a second order of a product", a + "\n" + a.substr(0, a.find('\t')) + b.substr(b.find('\t')) + "\n", 1, 1, 2},
        {"one order for two products", a + "\n" + b.substr(0, b.find('\t')) + a.substr(a.find('\t')) + "\n", 1, 1, 2},
    };
    for (const Case& c : cases) {
        const auto list = platform::desktop::ReadOwnedList(c.text);
        EXPECT_EQ(list.purchases.size(), c.purchases) << c.what;
        EXPECT_EQ(list.skipped, c.skipped) << c.what;
        EXPECT_EQ(list.firstSkippedLine, c.firstSkipped) << c.what;
    }
}

// A mutated file of a thousand lines: one purchase and one log line, however many copies and
// broken lines it holds, and every consumption asked for in one frame is answered at once.
TEST_F(StandIns, TheSandboxStoreReadsAMutatedOwnedFileOnceAndGrantsEachOrderOnce) {
    const std::string line = "p1\tSANDBOX.6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b\n";
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        std::string copy = line;
        // Hits i = 1, 4, ... 997, which is 333 lines and leaves 667 intact. The position runs from
        // 5 to 44, so the tab at 2 and the newline at 47 are never touched, and the new byte is
        // 0x80 to 0xB1, never ASCII. Each changed line is therefore still one line, and still
        // invalid.
        if (i % 3 == 1) copy[std::size_t(5 + i % 40)] = char(0x80 + i % 50);  // a byte changed
        text += copy;
    }
    // The file and the log capture are both in place before the store is built, so its reading and
    // its warning are seen whenever they happen.
    ASSERT_TRUE(engine::WriteFileAtomically(platform::desktop::SandboxStore::OwnedFile(), text));
    engine::LogCapture log;
    platform::desktop::SandboxStore store({{"p1", "Pack", "", "¥120", "JPY"}});
    std::vector<platform::StorePurchase> owned;
    store.ownedPurchases.Hook(owner, [&](bool, std::vector<platform::StorePurchase> purchases) { owned = purchases; });
    std::vector<std::string> consumed;
    store.consumed.Hook(owner, [&](bool ok, platform::StorePurchase p) { consumed.push_back((ok ? "consumed " : "not consumed ") + p.orderId); });
    store.QueryOwnedPurchases();
    Step(platform::desktop::SandboxStore::kAnswerFrames);
    ASSERT_EQ(owned.size(), 1u);
    // One warning sums up all the broken lines; a line each would flood the log with 333 entries.
    EXPECT_EQ(log.Lines(engine::LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains("333 line(s)")) << testing::PrintToString(log.Lines());
    store.Consume(owned[0]);
    // Same product but an order that was never granted: a purchase is matched by its order id, so
    // knowing the product is not enough to consume it.
    store.Consume({"p1", "SANDBOX.00000000-0000-4000-8000-000000000009"});
    Step(platform::desktop::SandboxStore::kAnswerFrames);
    EXPECT_THAT(consumed, ElementsAre("consumed " + owned[0].orderId, "not consumed SANDBOX.00000000-0000-4000-8000-000000000009"));
    // Writing the list back after the consumption also drops the broken lines, so they are not
    // reported again on the next read.
    EXPECT_EQ(engine::ReadWholeFile(platform::desktop::SandboxStore::OwnedFile()), "");
}

// The back key belongs to the panel on top, as the system's own screens take it on a phone:
// it closes the ad (as its Close does) and cancels the store's confirmation.
TEST_F(StandIns, TheBackKeyClosesTheOpenPanelAsItsCloseOrCancelWould) {
    platform::desktop::TestModeAds ads;
    platform::PrimaryAdNetwork& primary = Primary(ads);
    primary.PreloadInterstitial();
    Step(platform::desktop::TestModeAds::kFillFrames);
    primary.ShowInterstitial();
    Step();
    ASSERT_TRUE(engine::GameObject::Find("TestInterstitial"));
    EXPECT_TRUE(platform::IsStandInPanelOpen());
    // Sent to the panel as input, not through its Close button. The hidden message below shows
    // that the network reports this way out like any other close.
    PressBack();
    Step();
    EXPECT_FALSE(engine::GameObject::Find("TestInterstitial"));
    EXPECT_FALSE(platform::IsStandInPanelOpen());
    EXPECT_THAT(messages, ElementsAre("LOADEDINTER", "DISPLAYEDINTER", "HIDDENINTER"));

    platform::desktop::SandboxStore store({{"p1", "Pack (Salvora２)", "", "¥120", "JPY"}});
    std::vector<std::string> heard;
    store.purchased.Hook(owner, [&](bool ok, platform::StorePurchase p) { heard.push_back((ok ? "bought " : "not bought ") + p.productId); });
    store.Purchase("p1");
    Step();
    EXPECT_TRUE(platform::IsStandInPanelOpen());
    PressBack();
    // A cancelled confirmation is still answered: the purchase comes back as refused after the
    // usual delay, and nothing becomes owned.
    Step(platform::desktop::SandboxStore::kAnswerFrames + 1);
    EXPECT_FALSE(engine::GameObject::Find("SandboxStoreConfirm"));
    EXPECT_THAT(heard, ElementsAre("not bought p1"));
    EXPECT_TRUE(store.Owned().empty());
}

TEST_F(StandIns, TheSandboxConfirmationPanelNamesTheProductAndItsPrice) {
    platform::desktop::SandboxStore store({{"p4", "30 Dia (Salvora２)", "", "¥2,000", "JPY"}});
    store.Purchase("p4");
    // One frame lets the panel appear before the pixels are read. The name and the price both
    // contain characters beyond ASCII, so the comparison covers those glyphs too.
    Step();
    const auto pixels = runtime->ReadPixels();
    ASSERT_TRUE(pixels);
    EXPECT_TRUE(testsupport::MatchesGolden(*pixels, "platform_sandbox_store_confirm"));
}

TEST_F(StandIns, TheShareSheetOpensTheNetworksHttpsSharePage) {
    std::vector<std::string> opened;
    engine::Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    platform::desktop::DesktopShareSheet sheet;
    std::vector<bool> launched;
    const auto done = [&](bool ok) { launched.push_back(ok); };
    // Three requests in one frame, each with its own answer on the next. The target's name picks
    // the page; "com.other" matches none, so it reports false and opens nothing. Only the message
    // goes into the address, percent-encoded, so the space in "Hi you" becomes %20, and the title
    // is not used.
    sheet.Share({"Title", "Hi you", nullptr, "twi"}, done);
    sheet.Share({"Title", "Hi", nullptr, "facebook.katana"}, done);
    sheet.Share({"Title", "Hi", nullptr, "com.other"}, done);
    EXPECT_THAT(launched, IsEmpty());
    // The toast is there at once, while the answers and the opened pages wait for the next frame.
    EXPECT_TRUE(engine::GameObject::Find("ShareToast"));
    Step();
    EXPECT_THAT(launched, ElementsAre(true, true, false));
    EXPECT_THAT(opened, ElementsAre("https://twitter.com/intent/tweet?text=Hi%20you",
                                    "https://www.facebook.com/sharer/sharer.php?quote=Hi"));
    Step(Frames(platform::desktop::DesktopShareSheet::kToastSeconds) + 1);
    EXPECT_FALSE(engine::GameObject::Find("ShareToast")) << "the toast goes by itself";
}

}  // namespace

namespace {

// The game keeps the recording service for its whole run, so it holds only the latest events.
TEST(RecordingAnalyticsTest, KeepsOnlyTheMostRecentEvents) {
    engine::LogCapture quiet;
    platform::RecordingAnalytics analytics;
    // Five more than are kept, so Event0 to Event4 fall out. The oldest left is Event5 and the
    // newest is numbered kKept + 4.
    const std::size_t sent = platform::RecordingAnalytics::kKept + 5;
    for (std::size_t i = 0; i < sent; ++i) analytics.SendCustomEvent({"Event" + std::to_string(i), {}});
    ASSERT_EQ(analytics.Events().size(), platform::RecordingAnalytics::kKept);
    EXPECT_EQ(std::get<platform::CustomEvent>(analytics.Events().front()).name, "Event5");
    EXPECT_EQ(std::get<platform::CustomEvent>(analytics.Events().back()).name, "Event" + std::to_string(sent - 1));
}

TEST(RecordingAnalyticsTest, EveryEventGoesToTheLog) {
    engine::LogCapture log;
    platform::RecordingAnalytics analytics;
    // The explicit int64_t and string wrappers settle which type each parameter value holds; the
    // log prints both as plain name=value pairs in the order given.
    analytics.SendCustomEvent({"LevelUp", {{"level", std::int64_t(3)}, {"shop", std::string("id_2")}}});
    analytics.SendPurchase({120.0, "JPY", true, "Dia pack", "Dia", "jp.example.product.001", {}});
    analytics.SendContentView({"MovieBonus", "Finished", "1"});
    // The purchase line names the product by its id, not by its title or kind. The price has the
    // six decimals of a plain double conversion, and the success flag is printed as "ok".
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[Analytics] LevelUp level=3 shop=id_2",
                                                     "[Analytics] purchase jp.example.product.001 120.000000 JPY ok",
                                                     "[Analytics] content view MovieBonus Finished 1"}));
}

}  // namespace
