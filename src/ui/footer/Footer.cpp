#include "ui/footer/Footer.h"

#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "core/sound/SoundManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Clone.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/DefaultUI.h"
#include "ui/footer/HeartItem.h"

namespace {

constexpr float kHeartTutorialDelay = 0.5f;
constexpr float kItemsTutorialDelay = 0.1f;
const char* const kHeartTapMarker = "HertTapArea";

void RunGameTutorial() {
    if (engine::Hooks::Installed<Footer::ShowGameTutorial>()) engine::Hooks::Call<Footer::ShowGameTutorial>();
    else engine::Log::Info("Footer: no shop floor to show the next tutorial step");
}

}  // namespace

void Footer::OnClickCustomers() {
    SoundManager::PlaySE(SE::System_OK);
    DefaultUI::ShowCustomer();
}

void Footer::OnClickMenus() {
    SoundManager::PlaySE(SE::System_OK);
    DefaultUI::ShowProductMenu();
}

void Footer::OnClickShops() {
    SoundManager::PlaySE(SE::System_OK);
    DefaultUI::ShowShop();
}

void Footer::OnClickItems() {
    SoundManager::PlaySE(SE::System_OK);
    if (TutorialManager::GetScene() != TutorialManager::Scene::AppealUpIntro) {
        DefaultUI::ShowItems();
        return;
    }
    DefaultUI::ResetSpotlightUI(nullptr);
    TutorialManager::NextScene();
    EnableButtons(false);
    SystemManager::CallWaitForSeconds(this, kItemsTutorialDelay, [] {
        RunGameTutorial();
        DefaultUI::ShowItems();
    });
}

void Footer::OnClickHeart() {
    SoundManager::PlaySE(SE::Heart_Button);
    AddHeartMeter(1);
    if (TutorialManager::GetScene() == TutorialManager::Scene::Heart) {
        TutorialManager::NextScene();
        EnableButton(false, kHeart);
        SystemManager::CallWaitForSeconds(this, kHeartTutorialDelay, [] { RunGameTutorial(); });
    }
    if (heartMeter % kHeartEvery != 0) return;
    ReleaseHeart();
}

void Footer::ReleaseHeart() {
    engine::RectTransform* canvas = DefaultUI::MenuCanvas();
    engine::GameObject* prefab = HeartItemPrefab.Get();
    if (!canvas || !prefab) {
        engine::Log::Warning("Footer: no menu canvas or heart template to release a heart");
        return;
    }
    engine::GameObject* copy = engine::Instantiate(*prefab, canvas->gameObject());
    copy->SetName("HeartItem");
    auto& t = copy->transform();
    t.SetLocalPosition({engine::Random::Range(-200.0f, 200.0f), engine::Random::Range(-50.0f, 50.0f)});
    t.localScale = {0, 0};
    copy->SetActive(true);
    if (auto* item = copy->GetComponent<HeartItem>())
        item->selected = engine::BindWeak(this, [this] {
            SoundManager::PlaySE(SE::Heart_Get);
            AddHeartMeter(kCaughtHeart);
            if (HeartTap) HeartTap();
        });

    if (TutorialManager::GetScene() == TutorialManager::Scene::HeartTap && !engine::GameObject::Find(kHeartTapMarker)) {
        DefaultUI::ResetSpotlightUI(nullptr);
        // A scene object: the hint shows once per scene. It sits in the middle of the
        // screen, where the hearts come out.
        engine::GameObject* marker = engine::GameObject::Create(kHeartTapMarker);
        marker->transform().anchoredPosition = {0, -0.5f};
        DefaultUI::SpotlightUI(marker, TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::TapTheFloatingHeart),
                               false, true);
    }
}

void Footer::AddHeartMeter(int value) {
    heartMeter += value;
    if (heartMeter >= kMeterFull) {
        // Emptied before the event runs, so whatever arrives next counts from 0 and
        // one full meter fires one event.
        heartMeter = 0;
        if (HeartMeterMaxEvent) {
            SoundManager::PlaySE(SE::Heart_Get);
            HeartMeterMaxEvent();
        }
    }
    ShowFill();
}

void Footer::HeartMeterReset() {
    heartMeter = 0;
    ShowFill();
}

void Footer::ShowFill() {
    if (engine::Image* fill = imgHeartMeter.Get()) fill->fillAmount = float(heartMeter) / float(kMeterFull);
}

void Footer::EnableButtons(bool isEnable) {
    for (std::size_t i = 0; i < menuButtons.size(); ++i) EnableButton(isEnable, int(i));
}

void Footer::EnableButton(bool isEnable, int index) {
    if (index < 0 || std::size_t(index) >= menuButtons.size()) {
        engine::Log::Warning("Footer: no button at index " + std::to_string(index));
        return;
    }
    engine::GameObject* node = menuButtons[std::size_t(index)].Get();
    if (auto* button = node ? node->GetComponent<engine::Button>() : nullptr) button->SetInteractableLook(isEnable);
}

void Footer::SetBadge(int index, bool shown) {
    engine::GameObject* node = index >= 0 && std::size_t(index) < menuButtons.size() ? menuButtons[std::size_t(index)].Get() : nullptr;
    if (engine::GameObject* badge = node ? node->FindChild("Badge") : nullptr) badge->SetActive(shown);
    else engine::Log::Warning("Footer: no badge at index " + std::to_string(index));
}

bool Footer::IsBadgeShown(int index) const {
    engine::GameObject* node = index >= 0 && std::size_t(index) < menuButtons.size() ? menuButtons[std::size_t(index)].Get() : nullptr;
    engine::GameObject* badge = node ? node->FindChild("Badge") : nullptr;
    return badge && badge->activeSelf();
}
