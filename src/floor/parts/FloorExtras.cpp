// The floor's buttons' look, the badges, the daily login-bonus check with what follows
// it, and the sofa picture.
#include "core/TutorialManager.h"
#include "core/bundles/AssetBundleManager.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundNames.h"
#include "engine/Log.h"
#include "floor/GameLogic.h"
#include "floor/parts/FloorExtras.h"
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

namespace shopfloor {

const FloorScene& FloorExtras::Scene() const { return floor_.Scene(); }

// Only the button's face is greyed: its symbol and its badge stay readable.
void FloorExtras::EnableButtons(bool isEnable) {
    for (engine::Button* button : Scene().uiButtons)
        if (button) button->SetOwnGraphicLook(isEnable);
}

void FloorExtras::EnableButton(bool isEnable, ButtonIndex index) {
    if (engine::Button* button = Scene().Button(index)) button->SetOwnGraphicLook(isEnable);
}

void FloorExtras::UpdateLineBadge() {
    ShowBadge(Scene().lineBadgeFrame, Scene().txtLineBadgeValue, SystemManager::SaveData().LineData.BadgeCount());
}

void FloorExtras::UpdateEventTicketBadge() {
    ShowBadge(Scene().ticketBadgeFrame, Scene().txtTicketBadgeValue, SystemManager::SaveData().EventTicket);
}

void FloorExtras::UpdateSofa() {
    engine::Image* sofa = Scene().imgSofa;
    if (!sofa) return;
    AssetBundles::AssetBundleManager::LoadingAssetBundle(
        "sprites/sofas", engine::BindWeak(sofa, [image = sofa](const std::shared_ptr<engine::AssetBundle>& bundle) {
            // The shop as it is when the bundle arrives.
            const std::string name = "ID_" + std::to_string(SystemManager::SaveData().ShopID) + ".png";
            if (auto sprite = bundle->LoadAsset<engine::Sprite>(name)) image->sprite = std::const_pointer_cast<engine::Sprite>(sprite);
        }));
}

void FloorExtras::CheckLoginBonus(std::function<void()> completion) {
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
    floor_.Rotation().SetBusy(true);
    DefaultUI::ShowLoginBonus(engine::BindWeak(&floor_, [this, completion] {
        floor_.UpdateHeader();
        UpdateEventTicketBadge();
        DefaultUI::CloseMenus();
        floor_.Rotation().SetBusy(false);
        if (completion) completion();
    }));
    // The panel did not open: the floor goes on.
    if (!ui::OpenMenuTag::IsOpen(ui::MenuClass::LoginBonusPanel)) {
        floor_.Rotation().SetBusy(false);
        if (completion) completion();
    }
}

void FloorExtras::ShowHomeScreenInterstitial() { SystemManager::TertiaryAds_ShowInterstitialAD("Home Screen"); }

void FloorExtras::ResumeCompletion() {
    if (engine::Button* sales = Scene().Button(ButtonIndex::Sales)) sales->gameObject()->SetActive(SystemManager::SaveData().IsShareBonus());
    SystemManager::CheckInstallSalvora1();
    DefaultUI::IsActiveAdHeader(true, true);
    DefaultUI::IsActiveAdNatural(true);
    CheckMovieEvent();
}

void FloorExtras::HideAdHeader() { DefaultUI::IsActiveAdHeader(false, false); }

void FloorExtras::OnClickSettings() {
    SoundManager::PlaySE(SE::System_OK);
    DefaultUI::ShowSettings();
}

void FloorExtras::OnClickDiaItems() {
    SoundManager::PlaySE(SE::System_OK);
    DefaultUI::ShowDiaItems();
}

void FloorExtras::OnClickChat() {
    SoundManager::PlaySE(SE::System_OK);
    DefaultUI::ShowChat();
    UpdateLineBadge();
}

}  // namespace shopfloor
