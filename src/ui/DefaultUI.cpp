// The root itself: creation, the single instance, the accessors and the start step.
#include "ui/DefaultUI.h"

#include "engine/Log.h"
#include "platform/Ads.h"
#include "platform/StandIns.h"
#include "ui/dialog/SystemDialogs.h"
#include "ui/footer/Footer.h"
#include "ui/info/WebViewPanel.h"
#include "ui/menus/MenuTemplates.h"
#include "ui/menus/OpenMenuTag.h"
#include "ui/root/RootTemplate.h"

namespace {
// The secondary network's header banner.
constexpr int kHeaderBannerSlot = 1;
}  // namespace

engine::RectTransform* DefaultUI::DefaultCanvas() {
    DefaultUI* root = _instance.Get();
    engine::GameObject* canvas = root ? root->defaultCanvas.Get() : nullptr;
    return canvas ? &canvas->transform() : nullptr;
}

engine::RectTransform* DefaultUI::MenuCanvas() {
    DefaultUI* root = _instance.Get();
    engine::GameObject* canvas = root ? root->menuCanvas.Get() : nullptr;
    return canvas ? &canvas->transform() : nullptr;
}

engine::RectTransform* DefaultUI::NoticeCanvas() {
    DefaultUI* root = _instance.Get();
    engine::GameObject* canvas = root ? root->noticeCanvas.Get() : nullptr;
    return canvas ? &canvas->transform() : nullptr;
}

Footer* DefaultUI::Footer() {
    DefaultUI* root = _instance.Get();
    return root ? root->mFooter.Get() : nullptr;
}

engine::GameObject* DefaultUI::BoyCanvas() {
    DefaultUI* root = _instance.Get();
    return root ? root->boyCanvas.Get() : nullptr;
}

engine::Camera* DefaultUI::CameraSPEffect() {
    DefaultUI* root = _instance.Get();
    return root ? root->cameraSPEffect.Get() : nullptr;
}

engine::RectTransform* DefaultUI::EffectCanvas() {
    DefaultUI* root = _instance.Get();
    engine::GameObject* canvas = root ? root->effectCanvas.Get() : nullptr;
    return canvas ? &canvas->transform() : nullptr;
}

DefaultUI* DefaultUI::Create() {
    engine::GameObject* root = engine::GameObject::Create("DefaultUI");
    root->transform().StretchToParent();
    auto* ui = root->AddComponent<DefaultUI>();
    // A duplicate is on its way out; its layers would only be built to be destroyed. Inside a
    // scene load the new root has not woken yet, so "no root yet" also counts as this one.
    if (!_instance || _instance.Get() == ui) ui::BuildRootLayers(root, *ui);
    return ui;
}

void DefaultUI::Awake() {
    if (_instance && _instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
    coreHooks_ = ui::InstallSystemDialogs();
    // The back key closes the menus through these.
    coreHooks_.Add(engine::Hooks::Install<core::hooks::IsOpenMenus>([] { return IsOpenMenus(); }));
    coreHooks_.Add(engine::Hooks::Install<core::hooks::CloseMenus>([] {
        // Closing the login-bonus panel from outside would skip its completion.
        const auto panelBackKey = engine::Hooks::Get<ui::MenuTemplates::LoginBonusPanelBackKey>();
        engine::GameObject* panel = ui::OpenMenuTag::Find(ui::MenuClass::LoginBonusPanel);
        if (panel && panelBackKey) panelBackKey(*panel);
        else CloseMenus();
    }));
    coreHooks_.Add(engine::Hooks::Install<core::hooks::IsBackKeyTaken>(
        [] { return WebViewPanel::IsAnyOpen() || platform::IsStandInPanelOpen(); }));
}

void DefaultUI::Start() {
    if (_instance.Get() != this) return;
    CurtainOpen(0, {});
    if (engine::SkeletonAnimation* curtain = animeCurtain.Get())
        curtainHandler_ = curtain->state().AddCompleteHandler(engine::BindWeak(this, [this](auto&, int, int) {
            OnCompleteCurtainAnimation();
        }));
    if (engine::GameObject* guide = boyCanvas.Get()) guide->SetActive(false);
    platform::CurrentAds().HideSecondaryBanner(kHeaderBannerSlot);
}

void DefaultUI::OnDestroy() {
    if (_instance.Get() != this) return;
    coreHooks_.Clear();
    _instance.Reset();
    isOpenMenus_ = false;
    // What was pending belongs to this root and goes with it.
    ChangeCompletion = nullptr;
    spotLightObjects.clear();
}
