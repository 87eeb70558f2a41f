#pragma once
// The ad networks in test mode, as a desktop shows them: every request fills a couple of
// frames later; banners are labelled test strips (bottom, or the header strip for the
// secondary slot 1); interstitials are a panel with Close; a rewarded video is a panel
// with a countdown, Close and, when the countdown ends, the reward. Answers arrive on
// later frames as the networks' own messages.
//
// Node names a test or a play script taps: "TestInterstitial/Window/Close",
// "TestRewardedVideo/Window/Close".
#include <map>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "platform/Ads.h"

namespace platform::desktop {

class TestModeAds final : public AdsFacade {
public:
    // Frames from a load request until the ad is ready.
    static constexpr int kFillFrames = 2;
    // Length of a test video in unscaled seconds.
    static constexpr float kVideoSeconds = 5.0f;

    TestModeAds();
    ~TestModeAds() override;

    PrimaryAdNetwork& Primary() override;
    SecondaryAdNetwork& Secondary() override;
    TertiaryAdNetwork& Tertiary() override;

    class PrimaryNetwork;
    class SecondaryNetwork;
    class TertiaryNetwork;

private:
    std::unique_ptr<PrimaryNetwork> primary_;
    std::unique_ptr<SecondaryNetwork> secondary_;
    std::unique_ptr<TertiaryNetwork> tertiary_;
};

// The panels themselves, shared by the three networks.
namespace testads {

// A labelled test strip: at the bottom, or at the top for the header slot.
engine::GameObject* ShowBannerStrip(const std::string& name, const std::string& label, bool atTop);
void HideBannerStrip(const std::string& name);
// An interstitial panel; closed runs once when Close is tapped.
engine::GameObject* ShowInterstitialPanel(const std::string& network, std::function<void()> closed);
// A video panel with a countdown of seconds: completed runs when it reaches 0, closed when
// Close is tapped (before or after).
engine::GameObject* ShowVideoPanel(const std::string& network, float seconds, std::function<void()> completed,
                                   std::function<void(bool afterCompletion)> closed);

}  // namespace testads

}  // namespace platform::desktop
