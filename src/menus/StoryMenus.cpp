#include "menus/StoryMenus.h"

#include "menus/album/IllustsAlbum.h"
#include "menus/chat/ChatItems.h"
#include "menus/customers/CustomerItems.h"
#include "ui/menus/MenuTemplates.h"

namespace menus {

void InstallStoryMenus() {
    ui::MenuTemplates& templates = ui::CurrentMenuTemplates();
    templates.ChatItemsPrefab = [] { return ChatItems::Instantiate(false); };
    templates.EventChatItemsPrefab = [] { return ChatItems::Instantiate(true); };
    templates.SetChatFinish = [](PopupMenuBase& chat, Utilities::VoidDelegate finish) {
        if (auto* list = dynamic_cast<ChatItems*>(&chat)) list->Finish = std::move(finish);
    };
    templates.CustomerItemsPrefab = [] { return CustomerItems::Instantiate(); };
    templates.IllustsAlbumPrefab = [] { return IllustsAlbum::Instantiate(); };
    templates.ShowAlbumWithIllust = [](PopupMenuBase& album, const Tabula::IllustsRow& row) {
        if (auto* shown = dynamic_cast<IllustsAlbum*>(&album)) shown->ShowWithIllust(row);
        else album.Show();
    };
}

}  // namespace menus
