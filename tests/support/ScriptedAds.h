#pragma once
// Ad networks a test scripts: what is ready or cached is a field, every call the game
// makes is written into `calls`, and the networks' messages go out when the test emits
// them (on the next frame, as a network's would). Nothing answers unless told to.
#include <set>
#include <string>
#include <vector>

#include "engine/loop/MainThreadQueue.h"
#include "platform/Ads.h"

namespace testsupport {

class ScriptedAds final : public platform::AdsFacade,
                          public platform::PrimaryAdNetwork,
                          public platform::SecondaryAdNetwork,
                          public platform::TertiaryAdNetwork {
public:
    std::vector<std::string> calls;
    bool interstitialPreloaded = false;
    bool rewardedReady = false;
    bool moviePrepared = false;
    std::set<std::string> cached;

    platform::PrimaryAdNetwork& Primary() override { return *this; }
    platform::SecondaryAdNetwork& Secondary() override { return *this; }
    platform::TertiaryAdNetwork& Tertiary() override { return *this; }

    // A primary event message, delivered on the next frame.
    void Emit(const std::string& message) { Send(primaryOwner_, primaryReceiver_, message); }
    // A secondary rewarded-movie or movie-interstitial status, delivered on the next frame.
    void EmitMovieStatus(int status, const std::string& adId = "movie-zone") {
        Send(movieOwner_, movieReceiver_, std::vector<std::string>{std::to_string(status), "network", adId});
    }
    void EmitMovieInterstitialStatus(int status, const std::string& adId = "interstitial-zone") {
        Send(interstitialOwner_, interstitialReceiver_, std::vector<std::string>{std::to_string(status), "network", adId});
    }
    int Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }

    // --- primary ---
    void SetSdkKey(const std::string& key) override { calls.push_back("primary key " + key); }
    void Initialize() override { calls.push_back("primary init"); }
    void SetEventReceiver(engine::WeakRef<engine::Object> owner, platform::AdEventReceiver receiver) override {
        primaryOwner_ = std::move(owner);
        primaryReceiver_ = std::move(receiver);
    }
    bool IsInterstitialPreloaded() override { return interstitialPreloaded; }
    void ShowInterstitial() override {
        calls.push_back("primary interstitial");
        interstitialPreloaded = false;
    }
    void PreloadInterstitial() override { calls.push_back("primary preload interstitial"); }
    bool IsRewardedVideoReady() override { return rewardedReady; }
    void ShowRewardedVideo() override {
        calls.push_back("primary rewarded");
        rewardedReady = false;
    }
    void LoadRewardedVideo() override { calls.push_back("primary load rewarded"); }
    void ShowBanner() override { calls.push_back("primary banner"); }
    void HideBanner() override { calls.push_back("primary hide banner"); }

    // --- secondary ---
    void ShowBanner(int slot) override { calls.push_back("secondary banner " + std::to_string(slot)); }
    void HideBanner(int slot) override { calls.push_back("secondary hide banner " + std::to_string(slot)); }
    void ShowInterstitial(int slot) override { calls.push_back("secondary interstitial " + std::to_string(slot)); }
    void SetMovieRewardTarget(engine::WeakRef<engine::Object> owner, platform::MovieStatusReceiver receiver) override {
        calls.push_back("movie reward target");
        movieOwner_ = std::move(owner);
        movieReceiver_ = std::move(receiver);
    }
    bool IsMovieRewardPrepared() override { return moviePrepared; }
    void PlayMovieReward() override { calls.push_back("secondary movie"); }
    void SetMovieInterstitialTarget(engine::WeakRef<engine::Object> owner, platform::MovieStatusReceiver receiver) override {
        calls.push_back("movie interstitial target");
        interstitialOwner_ = std::move(owner);
        interstitialReceiver_ = std::move(receiver);
    }

    // --- third ---
    bool HasCachedInterstitial(const std::string& location) override { return cached.count(location) > 0; }
    void ShowInterstitial(const std::string& location) override {
        calls.push_back("tertiary show " + location);
        cached.erase(location);
    }
    void CacheInterstitial(const std::string& location) override { calls.push_back("tertiary cache " + location); }
    void SetAutoCacheAds(bool enabled) override { calls.push_back(enabled ? "tertiary auto cache on" : "tertiary auto cache off"); }

private:
    template <class Receiver, class Message>
    static void Send(const engine::WeakRef<engine::Object>& owner, const Receiver& receiver, Message message) {
        if (!receiver) return;
        engine::MainThreadQueue::Post(owner, [receiver, message = std::move(message)] { receiver(message); });
    }

    engine::WeakRef<engine::Object> primaryOwner_;
    platform::AdEventReceiver primaryReceiver_;
    engine::WeakRef<engine::Object> movieOwner_;
    platform::MovieStatusReceiver movieReceiver_;
    engine::WeakRef<engine::Object> interstitialOwner_;
    platform::MovieStatusReceiver interstitialReceiver_;
};

}  // namespace testsupport
