#include "ui/menus/MenuAds.h"

#include "engine/Log.h"
#include "platform/Ads.h"

namespace ui::MenuAds {

void ShowHeaderBanner() { platform::CurrentAds().ShowSecondaryBanner(kHeaderBannerSlot); }
void HideHeaderBanner() { platform::CurrentAds().HideSecondaryBanner(kHeaderBannerSlot); }

void RequestInterstitial() {
    if (InterstitialRequest) InterstitialRequest();
    else engine::Log::Info("No menu interstitial available");
}

}  // namespace ui::MenuAds
