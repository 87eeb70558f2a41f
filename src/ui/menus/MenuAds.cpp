#include "ui/menus/MenuAds.h"

#include "core/SystemManager.h"
#include "platform/Ads.h"

namespace ui::MenuAds {

void ShowHeaderBanner() { SystemManager::SecondaryAds().ShowBanner(kHeaderBannerSlot); }
void HideHeaderBanner() { SystemManager::SecondaryAds().HideBanner(kHeaderBannerSlot); }
void RequestInterstitial() { SystemManager::ShowInterstitialAd(); }

}  // namespace ui::MenuAds
