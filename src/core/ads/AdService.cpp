#include "core/ads/AdService.h"

#include <charconv>
#include <optional>

#include "engine/Log.h"
#include "engine/loop/MainThreadQueue.h"
#include "engine/scene/Component.h"
#include "platform/Ads.h"
#include "platform/Analytics.h"

namespace {

platform::SecondaryAdNetwork& Secondary() { return platform::CurrentAds().Secondary(); }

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

PrimaryAdUtility* AdService::Primary() const { return owner_.GetComponent<PrimaryAdUtility>(); }

void AdService::SetUp() {
    Secondary().SetMovieRewardTarget(&owner_, [this](const std::vector<std::string>& values) { OnMovieReward(values); });
    Secondary().SetMovieInterstitialTarget(&owner_,
                                           [this](const std::vector<std::string>& values) { OnMovieInterstitial(values); });
    PrimaryAdUtility* primary = Primary();
    if (!primary) {
        engine::Log::Warning("No primary ad wrapper on the manager; the bottom banner stays off");
        return;
    }
    primary->Initialize();
    // The bottom banner comes from the primary network when it loads, else from the secondary.
    primary->ShowBanner([](bool loaded) {
        if (loaded) Secondary().HideBanner(0);
        else Secondary().ShowBanner(0);
    });
}

void AdService::ShowInterstitial() {
    PrimaryAdUtility* primary = Primary();
    if (!primary) return;
    primary->ShowInterstitial([](bool shown) {
        if (!shown) Secondary().ShowInterstitial(0);
    });
}

void AdService::MovieAdStart(MovieDelegate completion, PrimaryAdUtility::AdCompletion successCompletion) {
    const auto secondaryMovie = [this, completion] {
        platform::SecondaryAdNetwork& movies = Secondary();
        if (!movies.IsMovieRewardPrepared()) {
            if (completion) completion(MovieAdStatus::NotPrepared);
            return;
        }
        // Stored first: the movie's first status may come before anything else runs.
        secondaryMovieCompletion = completion;
        movies.PlayMovieReward();
    };
    PrimaryAdUtility* primary = Primary();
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

void AdService::MovieInterstitialAdStart(MovieDelegate complete, PrimaryAdUtility::AdCompletion successCompletion) {
    PrimaryAdUtility* primary = Primary();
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

void AdService::TertiaryShowInterstitial(const std::string& locationName) {
    platform::TertiaryAdNetwork& network = platform::CurrentAds().Tertiary();
    if (network.HasCachedInterstitial(locationName)) network.ShowInterstitial(locationName);
    else network.CacheInterstitial(locationName);
}

void AdService::OnMovieReward(const std::vector<std::string>& values) {
    const auto status = StatusOf(values);
    if (!status) return;
    // Kept across the call, so a caller that starts the next movie from here keeps its own.
    const MovieDelegate caller = secondaryMovieCompletion;
    if (EndsMovie(*status)) secondaryMovieCompletion = nullptr;
    if (caller) caller(*status);
    if (*status == MovieAdStatus::FinishedPlaying) SendFinishedView(kRewardedMovieContentName, values);
}

void AdService::OnMovieInterstitial(const std::vector<std::string>& values) {
    const auto status = StatusOf(values);
    if (!status) return;
    engine::Log::Info(std::string("Movie interstitial: ") + StatusName(*status));
    if (secondaryMovieInterstitialCompletion) secondaryMovieInterstitialCompletion(*status);
    if (*status == MovieAdStatus::FinishedPlaying) SendFinishedView(kMovieInterstitialContentName, values);
}

bool AdService::CanInterstitialStart() {
    if (++interstitialCounter < 5) return false;
    interstitialCounter = 0;
    return true;
}
