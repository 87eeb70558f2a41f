// Floor extras as the table controller calls them: the buttons' look, the badges, the
// daily login-bonus check with what follows it, and the sofa picture. The bonuses, the
// cross-promotion list and the purchase grant are in the GameLogic_Extras*.cpp beside it.
#include "core/TutorialManager.h"
#include "core/bundles/AssetBundleManager.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundNames.h"
#include "engine/Log.h"
#include "floor/GameLogic.h"
#include "ui/DefaultUI.h"
#include "ui/menus/MenuTemplates.h"
#include "ui/menus/OpenMenuTag.h"

namespace {

// A badge shows a positive count; none or less hides it.
void ShowBadge(engine::GameObject* frame, engine::Text* value, std::int32_t count) {
    if (!frame) return;
    frame->SetActive(count > 0);
    if (count > 0 && value) value->SetText(std::to_string(count));
}

}  // namespace

// Only the button's face is greyed: its symbol and its badge stay readable.
void GameLogic::EnableButtons(bool isEnable) {
    for (engine::Button* button : uiButtons)
        if (button) button->SetOwnGraphicLook(isEnable);
}

void GameLogic::EnableButton(bool isEnable, ButtonIndex index) {
    if (engine::Button* button = Button(index)) button->SetOwnGraphicLook(isEnable);
}

void GameLogic::UpdateLineBadge() {
    ShowBadge(lineBadgeFrame, txtLineBadgeValue, SystemManager::SaveData().LineData.BadgeCount());
}

void GameLogic::UpdateEventTicketBadge() {
    ShowBadge(ticketBadgeFrame, txtTicketBadgeValue, SystemManager::SaveData().EventTicket);
}

void GameLogic::UpdateSofa() {
    if (!imgSofa) return;
    AssetBundles::AssetBundleManager::LoadingAssetBundle(
        "sprites/sofas", engine::BindWeak(imgSofa, [image = imgSofa](const std::shared_ptr<engine::AssetBundle>& bundle) {
            // The shop as it is when the bundle arrives.
            const std::string name = "ID_" + std::to_string(SystemManager::SaveData().ShopID) + ".png";
            if (auto sprite = bundle->LoadAsset<engine::Sprite>(name)) image->sprite = std::const_pointer_cast<engine::Sprite>(sprite);
        }));
}

void GameLogic::CheckLoginBonus(std::function<void()> completion) {
    if (!SystemManager::SaveData().LoginData.CheckLoginBonus()) {
        if (completion) completion();
        return;
    }
    if (!engine::Hooks::Installed<ui::MenuTemplates::LoginBonusPanelPref>()) {
        engine::Log::Warning("A login bonus is due but there is no login-bonus panel");
        if (completion) completion();
        return;
    }
    // An earlier panel still showing keeps the busy flag until it closes.
    if (ui::OpenMenuTag::IsOpen(ui::MenuClass::LoginBonusPanel)) {
        if (completion) completion();
        return;
    }
    // The floor's clock stands still while the panel is open.
    IsCharacterChangeWait = true;
    DefaultUI::ShowLoginBonus(engine::BindWeak(this, [this, completion] {
        if (header) header->UpdateState();
        UpdateEventTicketBadge();
        DefaultUI::CloseMenus();
        IsCharacterChangeWait = false;
        if (completion) completion();
    }));
    // The panel did not open: the floor goes on.
    if (!ui::OpenMenuTag::IsOpen(ui::MenuClass::LoginBonusPanel)) {
        IsCharacterChangeWait = false;
        if (completion) completion();
    }
}

void GameLogic::ShowHomeScreenInterstitial() { SystemManager::TertiaryAds_ShowInterstitialAD("Home Screen"); }

void GameLogic::ResumeCompletion() {
    if (engine::Button* sales = Button(ButtonIndex::Sales)) sales->gameObject()->SetActive(SystemManager::SaveData().IsShareBonus());
    SystemManager::CheckInstallSalvora1();
    DefaultUI::IsActiveAdHeader(true, true);
    DefaultUI::IsActiveAdNatural(true);
    CheckMovieEvent();
}

void GameLogic::HideAdHeader() { DefaultUI::IsActiveAdHeader(false, false); }

void GameLogic::OnClickSettings() {
    SoundManager::PlaySE(SE::System_OK);
    DefaultUI::ShowSettings();
}

void GameLogic::OnClickDiaItems() {
    SoundManager::PlaySE(SE::System_OK);
    DefaultUI::ShowDiaItems();
}

void GameLogic::OnClickChat() {
    SoundManager::PlaySE(SE::System_OK);
    DefaultUI::ShowChat();
    UpdateLineBadge();
}

