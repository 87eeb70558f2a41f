// The game's ad operations over the three networks: menu interstitial, rewarded movie,
// movie interstitial, the third network's interstitial, and the secondary movies' statuses.
#include <charconv>

#include "core/SystemManager.h"
#include "engine/Log.h"
#include "engine/loop/MainThreadQueue.h"
#include "platform/Ads.h"
#include "platform/Analytics.h"

namespace {

const char* StatusName(MovieAdStatus status) {
    switch (status) {
        case MovieAdStatus::NotPrepared: return "NotPrepared";
        case MovieAdStatus::PrepareSuccess: return "PrepareSuccess";
        case MovieAdStatus::StartPlaying: return "StartPlaying";
        case MovieAdStatus::FinishedPlaying: return "FinishedPlaying";
        case MovieAdStatus::FailedPlaying: return "FailedPlaying";
        case MovieAdStatus::AdClose: return "AdClose";
    }
    return "Unknown";
}

// The status of a movie message; nothing (with a log line) for a message without one.
std::optional<MovieAdStatus> StatusOf(const std::vector<std::string>& values) {
    int number = -1;
    if (!values.empty()) std::from_chars(values[0].data(), values[0].data() + values[0].size(), number);
    if (number < 0 || number > int(MovieAdStatus::AdClose)) {
        engine::Log::Warning("Movie ad message without a status: " + (values.empty() ? std::string("(empty)") : values[0]));
        return std::nullopt;
    }
    return MovieAdStatus(number);
}

void SendFinishedView(const char* contentName, const std::vector<std::string>& values) {
    platform::CurrentAnalytics().SendContentView({contentName, StatusName(MovieAdStatus::FinishedPlaying),
                                                  values.size() > 2 ? values[2] : std::string()});
}

bool EndsMovie(MovieAdStatus status) {
    return status == MovieAdStatus::AdClose || status == MovieAdStatus::FailedPlaying ||
           status == MovieAdStatus::NotPrepared;
}

}  // namespace

PrimaryAdUtility* SystemManager::PrimaryAds() {
    SystemManager* manager = Registered();
    return manager ? manager->GetComponent<PrimaryAdUtility>() : nullptr;
}

platform::SecondaryAdNetwork& SystemManager::SecondaryAds() { return platform::CurrentAds().Secondary(); }
platform::SecondaryAdNetwork& SystemManager::SecondaryMovieAds() { return platform::CurrentAds().Secondary(); }
platform::SecondaryAdNetwork& SystemManager::SecondaryMovieInterstitialAds() { return platform::CurrentAds().Secondary(); }
platform::TertiaryAdNetwork& SystemManager::TertiaryAds() { return platform::CurrentAds().Tertiary(); }

void SystemManager::SetUpAds() {
    SecondaryMovieAds().SetMovieRewardTarget(this, [](const std::vector<std::string>& values) { MovieRewardCallback(values); });
    SecondaryMovieInterstitialAds().SetMovieInterstitialTarget(
        this, [](const std::vector<std::string>& values) { MovieInterstitialCallback(values); });
    PrimaryAdUtility* primary = PrimaryAds();
    if (!primary) {
        engine::Log::Warning("No primary ad wrapper on the manager; the bottom banner stays off");
        return;
    }
    primary->Initialize();
    // The bottom banner comes from the primary network when it loads, else from the secondary.
    primary->ShowBanner([](bool loaded) {
        if (loaded) SecondaryAds().HideBanner(0);
        else SecondaryAds().ShowBanner(0);
    });
}

void SystemManager::ShowInterstitialAd() {
    PrimaryAdUtility* primary = PrimaryAds();
    if (!primary) return;
    primary->ShowInterstitial([](bool shown) {
        if (!shown) SecondaryAds().ShowInterstitial(0);
    });
}

void SystemManager::MovieAdStart(SecondaryMovieDelegate completion, PrimaryAdUtility::AdCompletion successCompletion) {
    const auto secondaryMovie = [completion] {
        platform::SecondaryAdNetwork& movies = SecondaryMovieAds();
        if (!movies.IsMovieRewardPrepared()) {
            if (completion) completion(MovieAdStatus::NotPrepared);
            return;
        }
        // Stored first: the movie's first status may come before anything else runs.
        SecondaryMovieCompletion = completion;
        movies.PlayMovieReward();
    };
    PrimaryAdUtility* primary = PrimaryAds();
    if (!primary) {
        secondaryMovie();
        return;
    }
    const bool primaryReady = primary->IsRewardedVideoReady();
    primary->ShowRewardedInterstitial([primaryReady, secondaryMovie, successCompletion](bool rewarded) {
        if (!primaryReady) secondaryMovie();
        else if (successCompletion) successCompletion(rewarded);
    });
}

void SystemManager::MovieInterstitialAdStart(SecondaryMovieInterstitialDelegate complete,
                                             PrimaryAdUtility::AdCompletion successCompletion) {
    PrimaryAdUtility* primary = PrimaryAds();
    const bool primaryReady = primary && primary->IsRewardedVideoReady();
    if (!primaryReady) {
        if (primary) primary->ShowRewardedInterstitial({});  // asks the network for the next video
        if (complete) engine::MainThreadQueue::Post([complete] { complete(MovieAdStatus::FailedPlaying); });
        return;
    }
    // The primary network says when its video plays; the caller hears it as StartPlaying.
    primary->ShowRewardedInterstitial(
        [successCompletion](bool rewarded) {
            if (successCompletion) successCompletion(rewarded);
        },
        [complete] {
            if (complete) complete(MovieAdStatus::StartPlaying);
        });
}

void SystemManager::TertiaryAds_ShowInterstitialAD(const std::string& locationName) {
    platform::TertiaryAdNetwork& network = TertiaryAds();
    if (network.HasCachedInterstitial(locationName)) network.ShowInterstitial(locationName);
    else network.CacheInterstitial(locationName);
}

void SystemManager::MovieRewardCallback(const std::vector<std::string>& values) {
    const auto status = StatusOf(values);
    if (!status) return;
    // Kept across the call, so a caller that starts the next movie from here keeps its own.
    const SecondaryMovieDelegate caller = SecondaryMovieCompletion;
    if (EndsMovie(*status)) SecondaryMovieCompletion = nullptr;
    if (caller) caller(*status);
    if (*status == MovieAdStatus::FinishedPlaying) SendFinishedView(kRewardedMovieContentName, values);
}

void SystemManager::MovieInterstitialCallback(const std::vector<std::string>& values) {
    const auto status = StatusOf(values);
    if (!status) return;
    engine::Log::Info(std::string("Movie interstitial: ") + StatusName(*status));
    if (SecondaryMovieInterstitialCompletion) SecondaryMovieInterstitialCompletion(*status);
    if (*status == MovieAdStatus::FinishedPlaying) SendFinishedView(kMovieInterstitialContentName, values);
}
