#pragma once
// The game's ad operations as a service of the application manager: the menu
// interstitial, the rewarded movie, the movie interstitial, the third network's
// interstitial, the secondary movies' statuses and the movie-interstitial frequency. The
// primary wrapper is a component on the manager's object; the service finds it there.
// SystemManager's ad operations forward to the registered manager's service.
#include <functional>
#include <string>
#include <vector>

#include "core/ads/MovieAdStatus.h"
#include "core/ads/PrimaryAdUtility.h"

namespace engine {
class Component;
}

class AdService {
public:
    using MovieDelegate = std::function<void(MovieAdStatus status)>;
    // The content names of the finished-view analytics events.
    static constexpr const char* kRewardedMovieContentName = "SecondaryRewardedMovie";
    static constexpr const char* kMovieInterstitialContentName = "SecondaryMovieInterstitial";

    explicit AdService(engine::Component& owner) : owner_(owner) {}

    // The primary wrapper on the owner's object; nullptr when it has none.
    PrimaryAdUtility* Primary() const;
    // The start step's set-up: movie status targets, the primary network, the bottom banner.
    void SetUp();

    void ShowInterstitial();
    void MovieAdStart(MovieDelegate completion, PrimaryAdUtility::AdCompletion successCompletion);
    void MovieInterstitialAdStart(MovieDelegate complete, PrimaryAdUtility::AdCompletion successCompletion);
    void TertiaryShowInterstitial(const std::string& locationName);
    void OnMovieReward(const std::vector<std::string>& values);
    void OnMovieInterstitial(const std::vector<std::string>& values);
    // Counts every read; true on the first read after launch and then every fifth.
    bool CanInterstitialStart();

    // The caller of the secondary movie now playing: set before the movie starts, cleared
    // once the movie ended (AdClose, FailedPlaying or NotPrepared).
    MovieDelegate secondaryMovieCompletion;
    // Receiver of movie-interstitial statuses; nothing in the game sets it.
    MovieDelegate secondaryMovieInterstitialCompletion;
    // Reads since the last movie interstitial was let through; 4 at launch, so the first passes.
    int interstitialCounter = 4;

private:
    engine::Component& owner_;
};
