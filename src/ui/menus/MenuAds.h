#pragma once
// What the menus ask of the ad networks: the header banner (slot 1 of the secondary
// network) and the menu interstitial, whose frequency the ad facade decides.
namespace ui::MenuAds {

inline constexpr int kHeaderBannerSlot = 1;

void ShowHeaderBanner();
void HideHeaderBanner();
void RequestInterstitial();

}  // namespace ui::MenuAds
