#include "core/ads/PrimaryAdUtility.h"

#include <memory>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/loop/Routine.h"
#include "platform/Ads.h"

namespace {

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

engine::Routine PreloadAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    platform::PrimaryAdNetwork& network = platform::CurrentAds().Primary();
    network.LoadRewardedVideo();
    network.PreloadInterstitial();
}

// Takes the waiting callback out of its slot before calling it, so a callback that asks
// again finds the slot free.
void Answer(PrimaryAdUtility::AdCompletion& slot, bool value) {
    PrimaryAdUtility::AdCompletion completion = std::move(slot);
    slot = nullptr;
    if (completion) completion(value);
}

}  // namespace

platform::PrimaryAdNetwork& PrimaryAdUtility::Network() { return platform::CurrentAds().Primary(); }

std::string PrimaryAdUtility::SDK_KEY() { return engine::Settings::Get("ads.primary-sdk-key", ""); }

std::function<bool()> PrimaryAdUtility::MakeFrequencyTest(std::uint8_t frequency) {
    auto counter = std::make_shared<int>(0);
    return [counter, frequency] {
        const int f = (*counter)++;
        return frequency == 0 ? f == 0 : f % frequency == 0;
    };
}

void PrimaryAdUtility::Initialize() {
    platform::PrimaryAdNetwork& network = Network();
    network.SetSdkKey(SDK_KEY());
    network.Initialize();
    network.SetEventReceiver(this, engine::BindWeak(this, [this](const std::string& ev) { OnAdEventReceived(ev); }));
    StartCoroutine(PreloadAfter(PRELOAD_DELAY));
    checkFrequency = MakeFrequencyTest(INTERSTITIAL_FREQUENCY);
}

void PrimaryAdUtility::ShowBanner(AdCompletion completion) {
    bannerCompletion = std::move(completion);
    Network().ShowBanner();
}

void PrimaryAdUtility::ShowInterstitial(AdCompletion completion) {
    if (checkFrequency && !checkFrequency()) return;
    platform::PrimaryAdNetwork& network = Network();
    if (network.IsInterstitialPreloaded()) {
        network.ShowInterstitial();
        if (completion) completion(true);
        return;
    }
    network.PreloadInterstitial();
    if (completion) completion(false);
}

bool PrimaryAdUtility::IsRewardedVideoReady() const { return Network().IsRewardedVideoReady(); }

void PrimaryAdUtility::ShowRewardedInterstitial(AdCompletion completion, std::function<void()> started) {
    platform::PrimaryAdNetwork& network = Network();
    if (network.IsRewardedVideoReady()) {
        rewardCompletion = std::move(completion);
        rewardStarted = std::move(started);
        network.ShowRewardedVideo();
        return;
    }
    network.LoadRewardedVideo();
    if (completion) completion(false);
}

void PrimaryAdUtility::OnAdEventReceived(const std::string& ev) {
    engine::Log::Info("Primary ad network: " + ev);
    if (rewardStarted && (Has(ev, DISPLAYEDREWARDED) || Has(ev, VIDEOBEGAN))) std::exchange(rewardStarted, nullptr)();
    if (rewardCompletion) {
        if (Has(ev, REWARDAPPROVEDINFO)) Answer(rewardCompletion, true);
        else if (Has(ev, REWARDREJECTED) || Has(ev, REWARDTIMEOUT)) Answer(rewardCompletion, false);
    }
    if (Has(ev, HIDDENREWARDED)) {
        // Hidden without any reward message: the view did not complete.
        if (rewardCompletion) Answer(rewardCompletion, false);
        rewardStarted = nullptr;
        Network().LoadRewardedVideo();
    }
    if (bannerCompletion && (Has(ev, LOADBANNERFAILED) || Has(ev, LOADEDBANNER))) {
        // "LOADBANNERFAILED" holds no "LOADEDBANNER", so the order of the tests does not matter.
        const bool loaded = Has(ev, LOADEDBANNER);
        if (!loaded) Network().HideBanner();
        Answer(bannerCompletion, loaded);
    }
    if (Has(ev, HIDDENINTER)) Network().PreloadInterstitial();
}
