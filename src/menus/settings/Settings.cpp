/*
 * Runs the settings menu: it shows the stored values, applies each change at once and fetches the
 * banner tiles. ShowMenu fills the widgets and starts the request, whose answer arrives later and
 * reaches AddBanners only if the menu still exists. The name goes straight into the save data,
 * while the switches live in SoundManager and are read back after each toggle. Widgets are held
 * weakly, so each is looked up and checked before use.
 */
#include "menus/settings/Settings.h"

#include <nlohmann/json.hpp>

#include "core/SystemManager.h"
#include "core/Utilities/PlayerSettingsValue.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundNames.h"
#include "engine/Log.h"
#include "engine/loop/Application.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Image.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/dialog/DefaultDialog.h"
#include "ui/promotion/PromotionLists.h"
#include "ui/promotion/PromotionTile.h"

namespace {

using Key = Tabula::Languages::rowIds;
constexpr engine::Color kSwitchOff{0.5f, 0.5f, 0.5f, 1.0f};

// A switch's image white and "ON", or grey and "OFF".
void ShowSwitch(engine::Button* button, bool on) {
    // The callers pass the result of a weak reference, which is null once the button is gone.
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->color = on ? engine::Color::white() : kSwitchOff;
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>()) label->SetText(on ? "ON" : "OFF");
}

}  // namespace

void Settings::ShowMenu() {
    PopupMenuBase::ShowMenu();
    if (engine::Text* version = txtVersion.Get())
        version->SetText(TabulaStringLocalize::GetLocalize(Key::Version) + " " +
                         Utilities::PlayerSettingsValue::BUNDLE_VERSION);
    if (engine::InputField* field = inputName.Get()) {
        field->characterLimit = kNameLimit;
        // UserName is optional; a name never set shows as an empty field.
        field->SetText(SystemManager::SaveData().UserName.value_or(""));
    }
    ShowSwitch(btnSE.Get(), SoundManager::IsSoundOn());
    ShowSwitch(btnBGM.Get(), SoundManager::IsBGMOn());
    RequestBanners();
    if (ShareItems* share = shareItems.Get())
        share->ShareCompletion = engine::BindWeak(this, [this](bool ok, Utilities::ShareType type) { ShareCompletion(ok, type); });
}

void Settings::RequestBanners() {
    // The request lives on the manager; whatever answers after the menu closed is dropped.
    const engine::WeakRef<Settings> menu(this);
    // One handler serves all three failure callbacks. The one that carries a response needs the
    // small wrapper below, because the handler takes no arguments.
    auto failed = [menu] {
        if (menu.Get()) SystemManager::ShowNetWorkErrorDialog("", [] {});
    };
    SystemManager::NetworkConnection(
        engine::WebAddress::Configured(Utilities::PlayerSettingsValue::URL_BANNERS()),
        [menu](const std::shared_ptr<engine::WebRequest>& response) {
            // A missing response is passed on as an empty body, so AddBanners alone decides what
            // counts as a usable list.
            if (Settings* live = menu.Get()) live->AddBanners(response ? response->text() : "");
        },
        failed, [failed](const std::shared_ptr<engine::WebRequest>&) { failed(); }, failed);
}

void Settings::AddBanners(const std::string& body) {
    engine::Log::Info("Banner list: " + ui::promotion::BodyExcerpt(body));
    const auto tiles = ui::promotion::ReadBannerList(body);
    // Unlike a failed request, a body that cannot be read as a list is only logged; the player
    // gets no dialog.
    if (!tiles) {
        engine::Log::Warning("The banner list is not a JSON array; no banners");
        return;
    }
    engine::GameObject* parent = contentsParent.Get();
    if (!parent || !BannersItemPrefab) return;
    const auto list = engine::WebAddress::Configured(Utilities::PlayerSettingsValue::URL_BANNERS());
    for (const nlohmann::json& element : *tiles) {
        OrvellBanners* tile = BannersItemPrefab(parent);
        // A maker that returns null ends the loop: tiles already made stay, and the remaining
        // banners are dropped.
        if (!tile) break;
        tile->gameObject()->transform().localScale = {1, 1};
        tile->BannerData(element, list);
    }
}

void Settings::OnClickInputDone() {
    SoundManager::PlaySE(SE::System_OK);
    engine::InputField* field = inputName.Get();
    if (!field) return;
    // An empty field is not saved. The stored name is put back and no confirmation appears, so
    // clearing the field cannot erase a name.
    if (field->text().empty()) {
        field->SetText(SystemManager::SaveData().UserName.value_or(""));
        return;
    }
    // Kept as typed, blanks included; the texts that show it never read its markup.
    SystemManager::SaveData().UserName = field->text();
    if (DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::OK, TabulaStringLocalize::GetLocalize(Key::NameChanged)))
        dialog->Show();
}

void Settings::OnClickSE() {
    // The switch is flipped before its state is read, so the sound and the label both follow the
    // new setting: turning it on asks for System_OK, turning it off for System_Cancel.
    SoundManager::SwitchSound();
    const bool on = SoundManager::IsSoundOn();
    SoundManager::PlaySE(on ? SE::System_OK : SE::System_Cancel);
    ShowSwitch(btnSE.Get(), on);
}

void Settings::OnClickBGM() {
    SoundManager::SwitchBGM();
    // The confirmation follows the sound-effect switch, which decides whether it sounds.
    SoundManager::PlaySE(SoundManager::IsSoundOn() ? SE::System_OK : SE::System_Cancel);
    const bool on = SoundManager::IsBGMOn();
    ShowSwitch(btnBGM.Get(), on);
    // Switching off stops the music. Switching on first tries to resume it, and the Table track is
    // started only when ReStartBGM returns false.
    if (!on) {
        SoundManager::StopBGM();
    } else if (!SoundManager::ReStartBGM()) {
        SoundManager::PlayBGM(BGM::Table, SoundManager::BGM_FADE_SPEED_RATE_HIGH);
    }
}

void Settings::OnClickTweet() {
    SoundManager::PlaySE(SE::System_OK);
    SystemManager::CheckTwitterInstalled();
}

// Opens the privacy policy page, whatever the method's name suggests.
void Settings::OnClickWhatsNew() { engine::Application::OpenURL(Utilities::PlayerSettingsValue::PRIVACY_POLICY()); }

void Settings::OnClickHowToUse() { engine::Application::OpenURL(Utilities::PlayerSettingsValue::OFFICIAL_HOWTOUSE()); }

void Settings::OnClickContactUs() {
    SoundManager::PlaySE(SE::System_OK);
    SystemManager::SendMail();
}

void Settings::ShareCompletion(bool, Utilities::ShareType) {}
