#include "ui/menus/MenuAds.h"

#include "core/SystemManager.h"
#include "platform/Ads.h"

namespace ui::MenuAds {

void ShowHeaderBanner() { platform::CurrentAds().ShowSecondaryBanner(kHeaderBannerSlot); }
void HideHeaderBanner() { platform::CurrentAds().HideSecondaryBanner(kHeaderBannerSlot); }

void RequestInterstitial() {
    if (InterstitialRequest) InterstitialRequest();
    else SystemManager::ShowInterstitialAd();
}

}  // namespace ui::MenuAds
