// The ad operations the game calls, over the manager's ad service (core/ads/AdService.h).
#include "core/SystemManager.h"
#include "engine/Log.h"
#include "platform/Ads.h"

namespace {

// Without a manager an ad call is dropped with a log line; its callbacks never run.
AdService* Service(const char* call) {
    if (AdService* ads = SystemManager::Ads()) return ads;
    engine::Log::Warning(std::string(call) + ": no application manager");
    return nullptr;
}

}  // namespace

AdService* SystemManager::Ads() {
    SystemManager* manager = Registered();
    return manager ? &manager->ads_ : nullptr;
}

PrimaryAdUtility* SystemManager::PrimaryAds() {
    AdService* ads = Ads();
    return ads ? ads->Primary() : nullptr;
}

platform::SecondaryAdNetwork& SystemManager::SecondaryAds() { return platform::CurrentAds().Secondary(); }
platform::SecondaryAdNetwork& SystemManager::SecondaryMovieAds() { return platform::CurrentAds().Secondary(); }
platform::SecondaryAdNetwork& SystemManager::SecondaryMovieInterstitialAds() { return platform::CurrentAds().Secondary(); }
platform::TertiaryAdNetwork& SystemManager::TertiaryAds() { return platform::CurrentAds().Tertiary(); }

void SystemManager::ShowInterstitialAd() {
    if (AdService* ads = Service("ShowInterstitialAd")) ads->ShowInterstitial();
}

void SystemManager::MovieAdStart(SecondaryMovieDelegate completion, PrimaryAdUtility::AdCompletion successCompletion) {
    if (AdService* ads = Service("MovieAdStart")) ads->MovieAdStart(std::move(completion), std::move(successCompletion));
}

void SystemManager::MovieInterstitialAdStart(SecondaryMovieInterstitialDelegate complete,
                                             PrimaryAdUtility::AdCompletion successCompletion) {
    if (AdService* ads = Service("MovieInterstitialAdStart"))
        ads->MovieInterstitialAdStart(std::move(complete), std::move(successCompletion));
}

void SystemManager::TertiaryAds_ShowInterstitialAD(const std::string& locationName) {
    if (AdService* ads = Service("TertiaryAds_ShowInterstitialAD")) ads->TertiaryShowInterstitial(locationName);
}

void SystemManager::MovieRewardCallback(const std::vector<std::string>& values) {
    if (AdService* ads = Service("MovieRewardCallback")) ads->OnMovieReward(values);
}

void SystemManager::MovieInterstitialCallback(const std::vector<std::string>& values) {
    if (AdService* ads = Service("MovieInterstitialCallback")) ads->OnMovieInterstitial(values);
}

bool SystemManager::CanInterstitalAdStart() {
    AdService* ads = Ads();
    return ads && ads->CanInterstitialStart();
}
