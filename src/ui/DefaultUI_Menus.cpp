// The menu openers, the shared opening and closing steps, and the header-banner rule.
#include "core/TutorialManager.h"
#include "engine/Log.h"
#include "ui/DefaultUI.h"
#include "ui/menus/MenuAds.h"
#include "ui/menus/MenuTemplates.h"
#include "ui/menus/OpenMenuTag.h"
#include "ui/menus/PopupMenuBase.h"

using ui::MenuClass;
using ui::OpenMenuTag;

namespace {

struct Opening {
    MenuClass menuClass;
    bool showHeaderAD;
    bool showInterAD;
};

constexpr Opening kProductMenu{MenuClass::ProductMenuItems, true, true};
constexpr Opening kCustomer{MenuClass::CustomerItems, true, true};
constexpr Opening kChat{MenuClass::ChatItems, false, true};
constexpr Opening kAlbum{MenuClass::IllustsAlbum, false, true};
constexpr Opening kDiaItems{MenuClass::DiaItems, true, false};
constexpr Opening kItems{MenuClass::ShoppingItems, false, true};
constexpr Opening kSettings{MenuClass::Settings, true, true};
constexpr Opening kShop{MenuClass::ShopItems, true, true};
constexpr Opening kLoginBonus{MenuClass::LoginBonusPanel, false, false};

void Tag(engine::GameObject* menu, MenuClass menuClass) {
    auto* tag = menu->GetComponent<OpenMenuTag>();
    if (!tag) tag = menu->AddComponent<OpenMenuTag>();
    tag->menuClass = menuClass;
}

// Opens one menu of a class: nothing while one is open or when no template is set.
// entry shows the fresh copy.
PopupMenuBase* Open(const Opening& opening, const ui::MenuTemplates::Maker& maker,
                    const std::function<void(PopupMenuBase&)>& entry = {}) {
    if (OpenMenuTag::IsOpen(opening.menuClass)) return nullptr;
    if (!maker) {
        engine::Log::Info(std::string("No template for ") + ui::MenuClassName(opening.menuClass));
        return nullptr;
    }
    // Made first: a template that cannot be copied leaves the floor as it was.
    PopupMenuBase* menu = maker();
    if (!menu) return nullptr;
    Tag(menu->gameObject(), opening.menuClass);
    DefaultUI::_OpenMenu(opening.showHeaderAD, opening.showInterAD);
    if (entry) entry(*menu);
    else menu->Show();
    return menu;
}

void SetEffectCamera(bool enabled) {
    if (engine::Camera* camera = DefaultUI::CameraSPEffect()) camera->SetEnabled(enabled);
}

// Closes one open menu of a class; false when none is open.
bool CloseOne(MenuClass menuClass) {
    engine::GameObject* menu = OpenMenuTag::Find(menuClass);
    if (!menu) return false;
    DefaultUI::_CloseMenus();
    OpenMenuTag::Remove(menu);
    return true;
}

}  // namespace

void DefaultUI::ShowProductMenu() { Open(kProductMenu, ui::CurrentMenuTemplates().ProductMenuItemsPrefab); }
void DefaultUI::ShowCustomer() { Open(kCustomer, ui::CurrentMenuTemplates().CustomerItemsPrefab); }
void DefaultUI::ShowChat() { Open(kChat, ui::CurrentMenuTemplates().ChatItemsPrefab); }

void DefaultUI::ShowEventChat(Utilities::VoidDelegate Finish) {
    const ui::MenuTemplates& templates = ui::CurrentMenuTemplates();
    Open(kChat, templates.EventChatItemsPrefab, [&](PopupMenuBase& chat) {
        chat.Show();
        if (templates.SetChatFinish) templates.SetChatFinish(chat, std::move(Finish));
    });
}

void DefaultUI::ShowAlbum(const Tabula::IllustsRow* row) {
    const ui::MenuTemplates& templates = ui::CurrentMenuTemplates();
    Open(kAlbum, templates.IllustsAlbumPrefab, [&](PopupMenuBase& album) {
        if (row && templates.ShowAlbumWithIllust) templates.ShowAlbumWithIllust(album, *row);
        else album.Show();
    });
}

void DefaultUI::ShowDiaItems() { Open(kDiaItems, ui::CurrentMenuTemplates().DiaItemsPrefab); }
void DefaultUI::ShowItems() { Open(kItems, ui::CurrentMenuTemplates().ShoppingItemsPrefab); }
void DefaultUI::ShowSettings() { Open(kSettings, ui::CurrentMenuTemplates().SettingsPrefab); }
void DefaultUI::ShowShop() { Open(kShop, ui::CurrentMenuTemplates().ShopItemsPrefab); }

void DefaultUI::ShowLoginBonus(Utilities::VoidDelegate onCmpletion) {
    if (OpenMenuTag::IsOpen(MenuClass::LoginBonusPanel)) return;
    const auto& maker = ui::CurrentMenuTemplates().LoginBonusPanelPref;
    if (!maker) {
        engine::Log::Info("No template for LoginBonusPanel");
        return;
    }
    _OpenMenu(kLoginBonus.showHeaderAD, kLoginBonus.showInterAD);
    if (engine::GameObject* panel = maker(std::move(onCmpletion))) Tag(panel, MenuClass::LoginBonusPanel);
    else _CloseMenus();  // no panel: the floor goes back to how it was
}

void DefaultUI::_OpenMenu(bool showHeaderAD, bool showInterAD) {
    IsActiveAdHeader(showHeaderAD, false);
    IsActiveAdNatural(false);
    SetActiveFooter(false);
    isOpenMenus_ = true;
    SetEffectCamera(false);
    if (TutorialManager::IsFinished() && showInterAD) ui::MenuAds::RequestInterstitial();
}

void DefaultUI::_CloseMenus() {
    isOpenMenus_ = false;
    IsActiveAdNatural(true);
    SetActiveFooter(true);
    SetEffectCamera(true);
}

void DefaultUI::CloseMenus() {
    CloseOne(MenuClass::ProductMenuItems);
    CloseOne(MenuClass::CustomerItems);
    // The item shop's level-up presentation keeps it open.
    if (!SystemManager::IsLevelUP) CloseOne(MenuClass::ShoppingItems);
    CloseOne(MenuClass::ShopItems);
    CloseOne(MenuClass::DiaItems);
    CloseOne(MenuClass::Settings);
    CloseOne(MenuClass::LoginBonusPanel);
    if (engine::GameObject* chat = OpenMenuTag::Find(MenuClass::ChatItems)) {
        // The album is only opened from the chat list: the back key closes it alone.
        if (engine::GameObject* album = OpenMenuTag::Find(MenuClass::IllustsAlbum)) {
            OpenMenuTag::Remove(album);
        } else {
            _CloseMenus();
            OpenMenuTag::Remove(chat);
            SaveData* save = SystemManager::IsRegistedUser() ? &SystemManager::SaveData() : nullptr;
            if (save && save->CanAppReviewLevel()) ShowAppReviewDialog();
        }
    } else {
        CloseOne(MenuClass::IllustsAlbum);
    }
    // The flag follows what is really open: a menu kept open keeps it set.
    if (OpenMenuTag::AnyOpen()) isOpenMenus_ = true;
    IsActiveAdHeader(false, false);
}

void DefaultUI::SetIsOpenMenus(bool isOpen) { isOpenMenus_ = isOpen && OpenMenuTag::AnyOpen(); }

void DefaultUI::IsActiveAdHeader(bool isActive, bool isBackground) {
    if (!TutorialManager::IsFinished() || !isActive) {
        ui::MenuAds::HideHeaderBanner();
        return;
    }
    if (!isBackground) {
        ui::MenuAds::ShowHeaderBanner();
        return;
    }
    for (MenuClass banner : {MenuClass::ProductMenuItems, MenuClass::CustomerItems, MenuClass::Settings,
                             MenuClass::DiaItems, MenuClass::ShopItems})
        if (OpenMenuTag::IsOpen(banner)) {
            ui::MenuAds::ShowHeaderBanner();
            return;
        }
}

void DefaultUI::IsActiveAdNatural(bool) {}

namespace ui {

MenuTemplates& CurrentMenuTemplates() {
    static MenuTemplates templates;
    return templates;
}

}  // namespace ui
