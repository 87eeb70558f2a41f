#pragma once
// The three ad networks the game shows advertising from, each by the operations the game
// calls on it. Like the phone plug-ins they answer only on later frames: the primary
// network as event messages ("LOADEDBANNER", "REWARDAPPROVEDINFO", ...), the secondary
// network's movies as status lists whose first value is the status number.
//
// The facade in use is a NoAds (nothing ever fills) until the build installs one: the
// desktop stand-ins in test mode (platform/StandIns.h), or a test's scripted networks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace platform {

// One event message of the primary network.
using AdEventReceiver = std::function<void(const std::string& message)>;
// One status message of a secondary movie: the status number first, then the network's
// further values (the third is the ad's id).
using MovieStatusReceiver = std::function<void(const std::vector<std::string>& values)>;

class PrimaryAdNetwork {
public:
    virtual ~PrimaryAdNetwork() = default;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    // Every later event message goes to receiver while owner lives.
    virtual void SetEventReceiver(engine::WeakRef<engine::Object> owner, AdEventReceiver receiver) = 0;
    virtual bool IsInterstitialPreloaded() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void PreloadInterstitial() = 0;
    virtual bool IsRewardedVideoReady() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void LoadRewardedVideo() = 0;
    // At the bottom centre of the screen.
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

class SecondaryAdNetwork {
public:
    virtual ~SecondaryAdNetwork() = default;
    // Slot 0 is the bottom banner, slot 1 the header banner over menus.
    virtual void ShowBanner(int slot) = 0;
    virtual void HideBanner(int slot) = 0;
    virtual void ShowInterstitial(int slot) = 0;
    virtual void SetMovieRewardTarget(engine::WeakRef<engine::Object> owner, MovieStatusReceiver receiver) = 0;
    virtual bool IsMovieRewardPrepared() = 0;
    virtual void PlayMovieReward() = 0;
    virtual void SetMovieInterstitialTarget(engine::WeakRef<engine::Object> owner, MovieStatusReceiver receiver) = 0;
};

class TertiaryAdNetwork {
public:
    virtual ~TertiaryAdNetwork() = default;
    virtual bool HasCachedInterstitial(const std::string& location) = 0;
    virtual void ShowInterstitial(const std::string& location) = 0;
    virtual void CacheInterstitial(const std::string& location) = 0;
    virtual void SetAutoCacheAds(bool enabled) = 0;
};

class AdsFacade {
public:
    virtual ~AdsFacade() = default;
    virtual PrimaryAdNetwork& Primary() = 0;
    virtual SecondaryAdNetwork& Secondary() = 0;
    virtual TertiaryAdNetwork& Tertiary() = 0;

    // The banner switches scenes make.
    void ShowSecondaryBanner(int slot) { Secondary().ShowBanner(slot); }
    void HideSecondaryBanner(int slot) { Secondary().HideBanner(slot); }
    void SetTertiaryAutoCache(bool enabled) { Tertiary().SetAutoCacheAds(enabled); }
};

// No ad network: nothing is ever ready or cached, and the primary banner reports
// "LOADBANNERFAILED" on a later frame.
class NoAds final : public AdsFacade, PrimaryAdNetwork, SecondaryAdNetwork, TertiaryAdNetwork {
public:
    PrimaryAdNetwork& Primary() override { return *this; }
    SecondaryAdNetwork& Secondary() override { return *this; }
    TertiaryAdNetwork& Tertiary() override { return *this; }

private:
    void SetSdkKey(const std::string&) override {}
    void Initialize() override {}
    void SetEventReceiver(engine::WeakRef<engine::Object> owner, AdEventReceiver receiver) override;
    bool IsInterstitialPreloaded() override { return false; }
    void ShowInterstitial() override {}
    void PreloadInterstitial() override {}
    bool IsRewardedVideoReady() override { return false; }
    void ShowRewardedVideo() override {}
    void LoadRewardedVideo() override {}
    void ShowBanner() override;
    void HideBanner() override {}

    void ShowBanner(int) override {}
    void HideBanner(int) override {}
    void ShowInterstitial(int) override {}
    void SetMovieRewardTarget(engine::WeakRef<engine::Object>, MovieStatusReceiver) override {}
    bool IsMovieRewardPrepared() override { return false; }
    void PlayMovieReward() override {}
    void SetMovieInterstitialTarget(engine::WeakRef<engine::Object>, MovieStatusReceiver) override {}

    bool HasCachedInterstitial(const std::string&) override { return false; }
    void ShowInterstitial(const std::string&) override {}
    void CacheInterstitial(const std::string&) override {}
    void SetAutoCacheAds(bool) override {}

    engine::WeakRef<engine::Object> owner_;
    AdEventReceiver receiver_;
};

// The facade in use; a NoAds until one is set.
AdsFacade& CurrentAds();
// Replaces the facade; nullptr goes back to NoAds.
void SetAds(std::unique_ptr<AdsFacade> ads);

}  // namespace platform
