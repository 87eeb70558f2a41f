#pragma once
// What the menus ask of the ad networks: the header banner (slot 1 of the secondary
// network) and the menu interstitial, whose frequency the ad facade decides.
#include <functional>

namespace ui::MenuAds {

inline constexpr int kHeaderBannerSlot = 1;

void ShowHeaderBanner();
void HideHeaderBanner();
void RequestInterstitial();
// Asks for the menu interstitial: the ad facade's own (SystemManager::ShowInterstitialAd),
// unless a test puts its own request here.
inline std::function<void()> InterstitialRequest;

}  // namespace ui::MenuAds
