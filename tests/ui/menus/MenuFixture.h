#pragma once
// The interface root with menu templates of test menus, a banner that records what it was
// told and a counted interstitial request; the tutorial is finished unless a test says not.
#include <optional>
#include <vector>

#include "core/TutorialManager.h"
#include "engine/scene/GameObject.h"
#include "platform/Ads.h"
#include "ui/UiFixture.h"
#include "ui/dialog/DefaultDialog.h"
#include "ui/footer/Footer.h"
#include "ui/menus/MenuAds.h"
#include "ui/menus/MenuTemplates.h"
#include "ui/menus/OpenMenuTag.h"
#include "ui/menus/PopupMenuBase.h"
#include "ui/presentation/PresentationHooks.h"

namespace uitest {

// A menu that counts its builds and adds one row to its contents each time.
class TestMenu : public PopupMenuBase {
public:
    ui::MenuClass kind = ui::MenuClass::ProductMenuItems;
    int built = 0;
    Utilities::VoidDelegate finish;  // an event chat list's ChatItems.Finish
    ui::MenuClass menuClass() const override { return kind; }
    void ShowMenu() override {
        ++built;
        if (engine::GameObject* contents = contentsParent.Get()) engine::GameObject::Create("Row", contents);
    }
};

struct BannerRecord {
    int shows = 0;
    int hides = 0;
    std::optional<bool> shown;  // the last word the header banner got
};

// No fill anywhere; the secondary network's header slot writes down what it was told, and
// its interstitial (where a primary one without fill falls back) counts the requests.
class RecordingAds final : public platform::AdsFacade, platform::SecondaryAdNetwork {
public:
    RecordingAds(BannerRecord* record, int* interstitials) : record_(record), interstitials_(interstitials) {}
    platform::PrimaryAdNetwork& Primary() override { return none_.Primary(); }
    platform::SecondaryAdNetwork& Secondary() override { return *this; }
    platform::TertiaryAdNetwork& Tertiary() override { return none_.Tertiary(); }

private:
    void ShowBanner(int slot) override {
        if (slot != ui::MenuAds::kHeaderBannerSlot) return;
        ++record_->shows;
        record_->shown = true;
    }
    void HideBanner(int slot) override {
        if (slot != ui::MenuAds::kHeaderBannerSlot) return;
        ++record_->hides;
        record_->shown = false;
    }
    void ShowInterstitial(int) override { ++*interstitials_; }
    void SetMovieRewardTarget(engine::WeakRef<engine::Object>, platform::MovieStatusReceiver) override {}
    bool IsMovieRewardPrepared() override { return false; }
    void PlayMovieReward() override {}
    void SetMovieInterstitialTarget(engine::WeakRef<engine::Object>, platform::MovieStatusReceiver) override {}

    BannerRecord* record_;
    int* interstitials_;
    platform::NoAds none_;
};

class MenuTest : public UiTest {
protected:
    MenuTest() {
        TutorialManager::SetScene(TutorialManager::Scene::Completed);
        platform::SetAds(std::make_unique<RecordingAds>(&banner, &interstitials));
        // Every request reaches the networks; how often one is shown is the ads' own rule.
        SystemManager::PrimaryAds()->checkFrequency = [] { return true; };
        namespace T = ui::MenuTemplates;
        using engine::Hooks::Install;
        hooks.Add(Install<T::ProductMenuItemsPrefab>(Maker(ui::MenuClass::ProductMenuItems)));
        hooks.Add(Install<T::CustomerItemsPrefab>(Maker(ui::MenuClass::CustomerItems)));
        hooks.Add(Install<T::ChatItemsPrefab>(Maker(ui::MenuClass::ChatItems)));
        hooks.Add(Install<T::EventChatItemsPrefab>(Maker(ui::MenuClass::ChatItems, "EventChatTemplate")));
        hooks.Add(Install<T::IllustsAlbumPrefab>(Maker(ui::MenuClass::IllustsAlbum)));
        hooks.Add(Install<T::DiaItemsPrefab>(Maker(ui::MenuClass::DiaItems)));
        hooks.Add(Install<T::ShoppingItemsPrefab>(Maker(ui::MenuClass::ShoppingItems)));
        hooks.Add(Install<T::SettingsPrefab>(Maker(ui::MenuClass::Settings)));
        hooks.Add(Install<T::ShopItemsPrefab>(Maker(ui::MenuClass::ShopItems)));
        hooks.Add(Install<T::SetChatFinish>([](PopupMenuBase& chat, Utilities::VoidDelegate finish) {
            static_cast<TestMenu&>(chat).finish = std::move(finish);
        }));
        hooks.Add(Install<T::ShowAlbumWithIllust>([this](PopupMenuBase& album, const Tabula::IllustsRow& row) {
            albumRow = &row;
            album.Show();
        }));
        hooks.Add(Install<T::LoginBonusPanelPref>([this](Utilities::VoidDelegate onCompletion) {
            loginBonusCompletion = std::move(onCompletion);
            engine::GameObject* panel = engine::GameObject::Create("LoginBonusPanel");
            panel->SetParent(DefaultUI::MenuCanvas()->gameObject(), false);
            return panel;
        }));
        DefaultUI::SetActiveFooter(true);  // as the shop floor shows it
        banner = {};
    }
    ~MenuTest() override {
        platform::SetAds(nullptr);
    }

    ui::MenuTemplates::Maker::Function Maker(ui::MenuClass kind, const char* templateName = "Template") {
        return [kind, templateName] {
            engine::GameObject* root = engine::GameObject::Create(templateName);
            auto* menu = root->AddComponent<TestMenu>();
            menu->kind = kind;
            engine::GameObject* contents = engine::GameObject::Create("Contents", root);
            engine::GameObject::Create("StaleRow", contents);
            menu->contentsParent = contents;
            return menu;
        };
    }

    static TestMenu* Open(ui::MenuClass kind) {
        engine::GameObject* menu = ui::OpenMenuTag::Find(kind);
        return menu ? menu->GetComponent<TestMenu>() : nullptr;
    }
    static int OpenCount(ui::MenuClass kind) {
        int n = 0;
        for (auto* tag : engine::FindObjectsOfType<ui::OpenMenuTag>())
            if (tag->menuClass == kind && tag->IsOpen()) ++n;
        return n;
    }
    static bool FooterShown() { return DefaultUI::Footer()->gameObject()->activeSelf(); }
    static bool EffectCameraOn() { return DefaultUI::CameraSPEffect()->enabled(); }

    // Store-review questions on screen.
    static int ReviewPrompts() {
        int n = 0;
        for (auto* dialog : engine::FindObjectsOfType<DefaultDialog>())
            if (dialog->isFinishShown && dialog->txtTitle->text() == Text(Key::ReviewQuestion)) ++n;
        return n;
    }

    BannerRecord banner;
    int interstitials = 0;
    const Tabula::IllustsRow* albumRow = nullptr;
    Utilities::VoidDelegate loginBonusCompletion;
};

}  // namespace uitest
