// Floor extras as the table controller calls them. The buttons'
// look and the sofa picture are here; badges, the login bonus, video and share bonus,
// cross-promotion and the purchase grant come with their screens,
// and until then each of these answers as though there were nothing to show.
#include "core/bundles/AssetBundleManager.h"
#include "engine/Log.h"
#include "floor/GameLogic.h"

void GameLogic::EnableButtons(bool isEnable) {
    for (engine::Button* button : uiButtons)
        if (button) button->SetInteractableLook(isEnable);
}

void GameLogic::EnableButton(bool isEnable, ButtonIndex index) {
    if (engine::Button* button = Button(index)) button->SetInteractableLook(isEnable);
}

void GameLogic::UpdateSofa() {
    if (!imgSofa) return;
    const std::string name = "ID_" + std::to_string(SystemManager::SaveData().ShopID) + ".png";
    AssetBundles::AssetBundleManager::LoadingAssetBundle(
        "sprites/sofas", engine::BindWeak(imgSofa, [image = imgSofa, name](const std::shared_ptr<engine::AssetBundle>& bundle) {
            if (auto sprite = bundle->LoadAsset<engine::Sprite>(name)) image->sprite = std::const_pointer_cast<engine::Sprite>(sprite);
        }));
}

// Nothing to show yet: no login-bonus panel, so its check goes straight on.
void GameLogic::CheckLoginBonus(std::function<void()> completion) {
    if (completion) completion();
}

void GameLogic::ShowPRApps() {}
void GameLogic::UpdateLineBadge() {}
void GameLogic::UpdateEventTicketBadge() {}
void GameLogic::CheckMovieEvent() {}
void GameLogic::PurchaseSuccess(const std::string& productId) {}
void GameLogic::ResumeCompletion() {}
void GameLogic::InstallPurchaseGrant() {}
void GameLogic::ShowHomeScreenInterstitial() {}
void GameLogic::HideAdHeader() {}
