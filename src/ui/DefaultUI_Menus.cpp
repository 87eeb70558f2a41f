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

// How one class of menu opens: the class it is tagged with, and the two advertisement switches
// passed to _OpenMenu.
struct Opening {
    MenuClass menuClass;
    bool showHeaderAD;
    bool showInterAD;
};

constexpr Opening kProductMenu{MenuClass::ProductMenuItems, true, true};
constexpr Opening kCustomer{MenuClass::CustomerItems, true, true};
// ShowChat and ShowEventChat both use this entry, so while one of the two lists is open the other
// does not open.
constexpr Opening kChat{MenuClass::ChatItems, false, true};
constexpr Opening kAlbum{MenuClass::IllustsAlbum, false, true};
constexpr Opening kDiaItems{MenuClass::DiaItems, true, false};
constexpr Opening kItems{MenuClass::ShoppingItems, false, true};
constexpr Opening kSettings{MenuClass::Settings, true, true};
constexpr Opening kShop{MenuClass::ShopItems, true, true};
constexpr Opening kLoginBonus{MenuClass::LoginBonusPanel, false, false};

// Reuses a tag the copy already carries, so a menu never gets a second one here.
void Tag(engine::GameObject* menu, MenuClass menuClass) {
    auto* tag = menu->GetComponent<OpenMenuTag>();
    if (!tag) tag = menu->AddComponent<OpenMenuTag>();
    tag->menuClass = menuClass;
}

// Opens one menu of a class: nothing while one is open or when no template is set.
// entry shows the fresh copy.
PopupMenuBase* Open(const Opening& opening, const ui::MenuTemplates::Maker::Function& maker,
                    const std::function<void(PopupMenuBase&)>& entry = {}) {
    // The existing menu stays as it is and entry is not run, so whatever entry would have handed
    // over, such as a chat's Finish, is not attached.
    if (OpenMenuTag::IsOpen(opening.menuClass)) return nullptr;
    if (!maker) {
        engine::Log::Info(std::string("No template for ") + ui::MenuClassName(opening.menuClass));
        return nullptr;
    }
    // Made first: a template that cannot be copied leaves the floor as it was.
    PopupMenuBase* menu = maker();
    if (!menu) return nullptr;
    // CloseOne and CloseMenus find the menu by this tag. It is set before the menu is shown, so
    // code that runs during the showing can already look it up.
    Tag(menu->gameObject(), opening.menuClass);
    DefaultUI::_OpenMenu(opening.showHeaderAD, opening.showInterAD);
    // entry takes the place of Show, so it must show the menu itself.
    if (entry) entry(*menu);
    else menu->Show();
    return menu;
}

void SetEffectCamera(bool enabled) {
    if (engine::Camera* camera = DefaultUI::CameraSPEffect()) camera->SetEnabled(enabled);
}

// Closes one open menu of a class; false when none is open.
bool CloseOne(MenuClass menuClass) {
    // The floor is restored only when a menu was found, so a call for a class that is not open
    // leaves the footer and effect camera alone.
    engine::GameObject* menu = OpenMenuTag::Find(menuClass);
    if (!menu) return false;
    DefaultUI::_CloseMenus();
    OpenMenuTag::Remove(menu);
    return true;
}

}  // namespace

namespace Templates = ui::MenuTemplates;
using engine::Hooks::Get;

void DefaultUI::ShowProductMenu() { Open(kProductMenu, Get<Templates::ProductMenuItemsPrefab>()); }
void DefaultUI::ShowCustomer() { Open(kCustomer, Get<Templates::CustomerItemsPrefab>()); }
void DefaultUI::ShowChat() { Open(kChat, Get<Templates::ChatItemsPrefab>()); }

void DefaultUI::ShowEventChat(Utilities::VoidDelegate Finish) {
    // Capturing by reference works because Open runs entry before it returns. Finish is set after
    // Show, and only when the SetChatFinish hook is installed.
    Open(kChat, Get<Templates::EventChatItemsPrefab>(), [&](PopupMenuBase& chat) {
        chat.Show();
        if (const auto setFinish = Get<Templates::SetChatFinish>()) setFinish(chat, std::move(Finish));
    });
}

void DefaultUI::ShowAlbum(const Tabula::IllustsRow* row) {
    Open(kAlbum, Get<Templates::IllustsAlbumPrefab>(), [&](PopupMenuBase& album) {
        const auto withIllust = Get<Templates::ShowAlbumWithIllust>();
        // Without a row, or without the hook for showing one, the album opens in its plain form.
        if (row && withIllust) withIllust(album, *row);
        else album.Show();
    });
}

void DefaultUI::ShowDiaItems() { Open(kDiaItems, Get<Templates::DiaItemsPrefab>()); }
void DefaultUI::ShowItems() { Open(kItems, Get<Templates::ShoppingItemsPrefab>()); }
void DefaultUI::ShowSettings() { Open(kSettings, Get<Templates::SettingsPrefab>()); }
void DefaultUI::ShowShop() { Open(kShop, Get<Templates::ShopItemsPrefab>()); }

// Does not go through Open: this maker takes the completion and returns a bare object, not a
// PopupMenuBase. The checks and the tagging are therefore repeated here.
void DefaultUI::ShowLoginBonus(Utilities::VoidDelegate onCmpletion) {
    if (OpenMenuTag::IsOpen(MenuClass::LoginBonusPanel)) return;
    const auto maker = Get<Templates::LoginBonusPanelPref>();
    if (!maker) {
        engine::Log::Info("No template for LoginBonusPanel");
        return;
    }
    // Here the floor changes before the panel is made, the reverse of Open, which is why a failed
    // maker must be undone below.
    _OpenMenu(kLoginBonus.showHeaderAD, kLoginBonus.showInterAD);
    if (engine::GameObject* panel = maker(std::move(onCmpletion))) Tag(panel, MenuClass::LoginBonusPanel);
    else _CloseMenus();  // no panel: the floor goes back to how it was
}

// Gives the floor over to a menu: footer and effect camera off, flag on. With ShowDiaItems (true,
// false) the banner shows and no interstitial is requested; with ShowChat (false, true) it is the
// other way round. Until the tutorial is finished, neither appears.
void DefaultUI::_OpenMenu(bool showHeaderAD, bool showInterAD) {
    IsActiveAdHeader(showHeaderAD, false);
    IsActiveAdNatural(false);
    SetActiveFooter(false);
    isOpenMenus_ = true;
    SetEffectCamera(false);
    if (TutorialManager::IsFinished() && showInterAD) ui::MenuAds::RequestInterstitial();
}

// Undoes _OpenMenu except for the header banner, which CloseMenus hides itself. It clears the flag
// without looking for other open menus.
void DefaultUI::_CloseMenus() {
    isOpenMenus_ = false;
    IsActiveAdNatural(true);
    SetActiveFooter(true);
    SetEffectCamera(true);
}

// Closes what is open, with two exceptions: the item shop during a level-up, and a chat list with
// the album over it. With both chat and album open, the first call removes the album and the
// second the chat.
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
            // _CloseMenus is not called here: the chat list is still open and the floor must stay
            // put away.
            OpenMenuTag::Remove(album);
        } else {
            _CloseMenus();
            OpenMenuTag::Remove(chat);
            // The pointer is null for an unregistered user, which skips the level test. Only
            // closing the chat list can lead to the review question here.
            SaveData* save = SystemManager::IsRegistedUser() ? &SystemManager::SaveData() : nullptr;
            if (save && save->CanAppReviewLevel()) ShowAppReviewDialog();
        }
    } else {
        CloseOne(MenuClass::IllustsAlbum);
    }
    // The flag follows what is really open: a menu kept open keeps it set.
    if (OpenMenuTag::AnyOpen()) isOpenMenus_ = true;
    // The menus kept open above, the item shop and the chat list, both open with showHeaderAD
    // false, so hiding the banner suits them too.
    IsActiveAdHeader(false, false);
}

// Setting true takes effect only while a tagged menu exists; false clears the flag regardless.
void DefaultUI::SetIsOpenMenus(bool isOpen) { isOpenMenus_ = isOpen && OpenMenuTag::AnyOpen(); }

// An unfinished tutorial hides the banner whatever is asked. A foreground call shows it outright;
// a background call shows it only over a menu that carries one, and otherwise leaves the banner
// unchanged.
void DefaultUI::IsActiveAdHeader(bool isActive, bool isBackground) {
    if (!TutorialManager::IsFinished() || !isActive) {
        ui::MenuAds::HideHeaderBanner();
        return;
    }
    if (!isBackground) {
        ui::MenuAds::ShowHeaderBanner();
        return;
    }
    // These are the classes whose Opening has showHeaderAD true. A change there needs the same
    // change here.
    for (MenuClass banner : {MenuClass::ProductMenuItems, MenuClass::CustomerItems, MenuClass::Settings,
                             MenuClass::DiaItems, MenuClass::ShopItems})
        if (OpenMenuTag::IsOpen(banner)) {
            ui::MenuAds::ShowHeaderBanner();
            return;
        }
}

void DefaultUI::IsActiveAdNatural(bool) {}
