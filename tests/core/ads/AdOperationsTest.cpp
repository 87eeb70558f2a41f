// The manager's ad operations over scripted networks: the menu interstitial's frequency,
// the movie interstitial gate, rewarded views, the secondary movie's statuses, the movie
// interstitial without a video, the third network and the bottom banner.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/manager/ManagerFixture.h"
#include "platform/Analytics.h"
#include "support/ScriptedAds.h"

namespace {

using managertest::ManagerTest;
using testing::ElementsAre;

// Puts a scripted network under a fresh manager for each test. The usual course is to set what the
// network has ready, call SystemManager, emit the network's messages, step some frames and compare
// the recorded calls and answers.
class AdOperations : public ManagerTest {
protected:
    AdOperations() {
        auto scripted = std::make_unique<testsupport::ScriptedAds>();
        // The platform takes ownership in the next line; this plain pointer stays for the test to
        // script and inspect the same object.
        ads = scripted.get();
        platform::SetAds(std::move(scripted));
        // Views recorded by an earlier test would otherwise be counted by ContentViews.
        if (auto* recorded = platform::RecordedAnalytics()) recorded->Clear();
        CreateManager();
        Step();  // the start step sets the networks up
        // Drops the calls made during setup, so each test sees only what it caused itself.
        ads->calls.clear();
    }
    // Keeps only the content views out of all recorded events, in the order they were recorded.
    static std::vector<platform::ContentViewEvent> ContentViews() {
        std::vector<platform::ContentViewEvent> views;
        for (const auto& event : platform::RecordedAnalytics()->Events())
            if (const auto* view = std::get_if<platform::ContentViewEvent>(&event)) views.push_back(*view);
        return views;
    }

    testsupport::ScriptedAds* ads = nullptr;
};

// With frequency 3, requests 1, 4 and 7 pass. With 1 every request passes, and with 0 only the
// first one does.
TEST(FrequencyTest, PassesTheFirstRequestAndEveryNthAfterIt) {
    struct Case {
        std::uint8_t frequency;
        std::vector<bool> answers;
    };
    const Case cases[] = {
        {0, {true, false, false, false, false}},
        {1, {true, true, true, true, true}},
        {3, {true, false, false, true, false, false, true}},
    };
    for (const Case& c : cases) {
        // The returned test keeps its own count between calls, so each frequency starts with a new
        // one.
        auto test = PrimaryAdUtility::MakeFrequencyTest(c.frequency);
        std::vector<bool> answers;
        for (std::size_t i = 0; i < c.answers.size(); ++i) answers.push_back(test());
        EXPECT_EQ(answers, c.answers) << "frequency " << int(c.frequency);
    }
}

TEST_F(AdOperations, EveryThirdMenuInterstitialReachesANetwork) {
    ASSERT_EQ(SystemManager::PrimaryAds()->INTERSTITIAL_FREQUENCY, 3);
    // Seven requests at frequency 3 reach the networks on 1, 4 and 7. On the 4th the primary
    // network has nothing preloaded, so it is asked to preload and the secondary one is called
    // instead. Requests 2, 3, 5 and 6 are stopped before any network is asked.
    for (int request = 1; request <= 7; ++request) {
        ads->interstitialPreloaded = request != 4;  // the 4th finds none preloaded
        ads->calls.clear();
        SystemManager::ShowInterstitialAd();
        if (request == 1 || request == 7) EXPECT_THAT(ads->calls, ElementsAre("primary interstitial")) << request;
        else if (request == 4)
            EXPECT_THAT(ads->calls, ElementsAre("primary preload interstitial", "secondary interstitial 0"));
        else EXPECT_TRUE(ads->calls.empty()) << "request " << request << " shows nothing and asks nothing";
    }
}

TEST_F(AdOperations, TheMovieInterstitialGateOpensAtTheFirstReadAndThenEveryFifth) {
    std::vector<bool> answers;
    // Reading the gate also advances its count, so it is no plain query: reads 0 and 5 answer true
    // and those between answer false. An extra read anywhere would shift the rhythm.
    for (int read = 0; read < 6; ++read) answers.push_back(SystemManager::CanInterstitalAdStart());
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false, false, false, true}));
}

TEST_F(AdOperations, OnlyACompletedPrimaryViewIsARewardAndEachViewAnswersOnce) {
    struct Case {
        std::vector<std::string> messages;
        bool rewarded;
    };
    const Case cases[] = {
        {{"VIDEOBEGAN", "REWARDAPPROVEDINFO", "HIDDENREWARDED"}, true},
        {{"VIDEOBEGAN", "REWARDREJECTED", "HIDDENREWARDED"}, false},
        {{"REWARDTIMEOUT", "HIDDENREWARDED"}, false},
        {{"USERCLOSEDEARLY", "HIDDENREWARDED"}, false},  // hidden without any reward message
    };
    for (const Case& c : cases) {
        // Set anew for each case, so every view starts with a primary video ready.
        ads->rewardedReady = true;
        std::vector<bool> successes;
        std::vector<MovieAdStatus> statuses;
        SystemManager::MovieAdStart([&](MovieAdStatus s) { statuses.push_back(s); },
                                    [&](bool success) { successes.push_back(success); });
        EXPECT_EQ(ads->Count("primary rewarded"), 1);
        for (const auto& message : c.messages) ads->Emit(message);
        // The emitted messages take effect in the frames that follow, not inside Emit.
        Step(2);
        // One answer per view, however many messages it brings: the approved case has three
        // messages and gives a single true. A view hidden with no reward message still answers,
        // with false.
        EXPECT_EQ(successes, std::vector<bool>{c.rewarded}) << c.messages[0];
        EXPECT_TRUE(statuses.empty()) << "a primary view never falls back to the secondary movie";
        EXPECT_EQ(ads->Count("secondary movie"), 0);
        EXPECT_EQ(ads->Count("primary load rewarded"), 1) << "the next video is loaded once this one is hidden";
        // Without this the counts of 1 above would add up from case to case.
        ads->calls.clear();
    }
}

TEST_F(AdOperations, TheSecondaryMovieDeliversEveryStatusAndOneFinishedViewEvent) {
    ads->moviePrepared = true;
    std::vector<MovieAdStatus> statuses;
    int successes = 0;
    SystemManager::MovieAdStart([&](MovieAdStatus s) { statuses.push_back(s); }, [&](bool) { ++successes; });
    // With no primary video ready, one call asks the primary network to load its next video and
    // starts the prepared secondary movie.
    EXPECT_THAT(ads->calls, ElementsAre("primary load rewarded", "secondary movie"));
    EXPECT_TRUE(SystemManager::Ads()->secondaryMovieCompletion) << "stored for the statuses to come";

    ads->EmitMovieStatus(int(MovieAdStatus::StartPlaying));
    ads->EmitMovieStatus(int(MovieAdStatus::FinishedPlaying), "zone-42");
    ads->EmitMovieStatus(int(MovieAdStatus::AdClose));
    Step(2);
    EXPECT_THAT(statuses, ElementsAre(MovieAdStatus::StartPlaying, MovieAdStatus::FinishedPlaying, MovieAdStatus::AdClose));
    // A secondary movie reports through the status callback alone, so the success callback is not
    // used even for a movie that was finished.
    EXPECT_EQ(successes, 0);
    const auto views = ContentViews();
    // Three statuses came in, but only FinishedPlaying leaves an event, carrying the zone passed
    // with it as contentId.
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].contentName, SystemManager::kRewardedMovieContentName);
    EXPECT_EQ(views[0].contentType, "FinishedPlaying");
    EXPECT_EQ(views[0].contentId, "zone-42");

    // The movie is over: a stray status reaches nobody.
    EXPECT_FALSE(SystemManager::Ads()->secondaryMovieCompletion);
    ads->EmitMovieStatus(int(MovieAdStatus::StartPlaying));
    Step(2);
    EXPECT_EQ(statuses.size(), 3u);
}

TEST_F(AdOperations, NoVideoAnywhereIsReportedNotPrepared) {
    std::vector<MovieAdStatus> statuses;
    // The answer is checked without stepping a frame, so NotPrepared comes inside the call itself.
    // The primary network is still asked to load a video for another time.
    SystemManager::MovieAdStart([&](MovieAdStatus s) { statuses.push_back(s); }, [](bool) { FAIL(); });
    EXPECT_THAT(statuses, ElementsAre(MovieAdStatus::NotPrepared));
    EXPECT_THAT(ads->calls, ElementsAre("primary load rewarded"));
}

TEST_F(AdOperations, AMovieInterstitialWithoutAVideoReportsFailedPlayingOnALaterFrame) {
    std::vector<MovieAdStatus> statuses;
    SystemManager::MovieInterstitialAdStart([&](MovieAdStatus s) { statuses.push_back(s); }, [](bool) { FAIL(); });
    EXPECT_TRUE(statuses.empty()) << "never inside the call";
    // Unlike MovieAdStart, this call answers only once a frame has passed, so a caller must be
    // ready for the status after the call has returned.
    Step();
    EXPECT_THAT(statuses, ElementsAre(MovieAdStatus::FailedPlaying));
    EXPECT_THAT(ads->calls, ElementsAre("primary load rewarded"));
}

TEST_F(AdOperations, AMovieInterstitialWithAVideoEndsInItsSuccessCompletion) {
    ads->rewardedReady = true;
    std::vector<bool> successes;
    SystemManager::MovieInterstitialAdStart([](MovieAdStatus) { FAIL(); }, [&](bool s) { successes.push_back(s); });
    // The approval alone is enough for the success answer here; no hidden message is sent.
    ads->Emit("REWARDAPPROVEDINFO");
    Step(2);
    EXPECT_THAT(successes, ElementsAre(true));
}

TEST_F(AdOperations, TheMovieInterstitialStatusesReachTheirReceiverAndCountFinishedViews) {
    std::vector<MovieAdStatus> statuses;
    // The receiver is set directly because the statuses are the subject here, so no movie has to
    // be started first.
    SystemManager::Ads()->secondaryMovieInterstitialCompletion = [&](MovieAdStatus s) { statuses.push_back(s); };
    ads->EmitMovieInterstitialStatus(int(MovieAdStatus::FinishedPlaying), "inter-7");
    // A number outside MovieAdStatus is dropped before the receiver, so neither the status list
    // nor the views grow.
    ads->EmitMovieInterstitialStatus(99);  // no status: ignored
    Step(2);
    EXPECT_THAT(statuses, ElementsAre(MovieAdStatus::FinishedPlaying));
    const auto views = ContentViews();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].contentName, SystemManager::kMovieInterstitialContentName);
    EXPECT_EQ(views[0].contentId, "inter-7");
}

TEST_F(AdOperations, TheThirdNetworkShowsACachedInterstitialElseCachesOne) {
    SystemManager::TertiaryAds_ShowInterstitialAD("Home Screen");
    // The network is told by hand that the interstitial is in, so the same call that only asked
    // for caching before now shows it.
    ads->cached.insert("Home Screen");
    SystemManager::TertiaryAds_ShowInterstitialAD("Home Screen");
    EXPECT_THAT(ads->calls, ElementsAre("tertiary cache Home Screen", "tertiary show Home Screen"));
}

TEST_F(AdOperations, ALoadedPrimaryBannerHidesTheSecondaryOne) {
    ads->Emit("LOADEDBANNER");
    Step(2);
    EXPECT_THAT(ads->calls, ElementsAre("secondary hide banner 0"));
}

TEST_F(AdOperations, ThePreloadsStartAfterTheDelayAndFollowEachHiddenInterstitial) {
    // Turns the delay in seconds into frames at 60 a second, with two more for rounding and for
    // the calls to go out.
    Step(int(SystemManager::PrimaryAds()->PRELOAD_DELAY * 60) + 2);
    EXPECT_THAT(ads->calls, ElementsAre("primary load rewarded", "primary preload interstitial"));
    ads->calls.clear();
    // Hiding an interstitial starts only the interstitial preload; the rewarded video is not
    // loaded again.
    ads->Emit("HIDDENINTER");
    Step(2);
    EXPECT_THAT(ads->calls, ElementsAre("primary preload interstitial"));
}

}  // namespace
