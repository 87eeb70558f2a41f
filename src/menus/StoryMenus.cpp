/*
 * Registers the makers of the story menus plus two hooks that act on a menu already made. The
 * makers run when their hook is called. The other two receive a plain PopupMenuBase and check its
 * real type before they use it.
 */
#include "menus/StoryMenus.h"

#include "menus/album/IllustsAlbum.h"
#include "menus/chat/ChatItems.h"
#include "menus/customers/CustomerItems.h"
#include "ui/menus/MenuTemplates.h"

namespace menus {

engine::HookTokens InstallStoryMenus() {
    namespace Templates = ui::MenuTemplates;
    using engine::Hooks::Install;
    engine::HookTokens tokens;
    tokens.Add(Install<Templates::ChatItemsPrefab>([]() -> PopupMenuBase* { return ChatItems::Instantiate(false); }));
    tokens.Add(Install<Templates::EventChatItemsPrefab>([]() -> PopupMenuBase* { return ChatItems::Instantiate(true); }));
    tokens.Add(Install<Templates::SetChatFinish>([](PopupMenuBase& chat, Utilities::VoidDelegate finish) {
        // A menu that is not a ChatItems is left unchanged, and the finish callback is then not
        // stored.
        if (auto* list = dynamic_cast<ChatItems*>(&chat)) list->Finish = std::move(finish);
    }));
    tokens.Add(Install<Templates::CustomerItemsPrefab>([]() -> PopupMenuBase* { return CustomerItems::Instantiate(); }));
    tokens.Add(Install<Templates::IllustsAlbumPrefab>([]() -> PopupMenuBase* { return IllustsAlbum::Instantiate(); }));
    tokens.Add(Install<Templates::ShowAlbumWithIllust>([](PopupMenuBase& album, const Tabula::IllustsRow& row) {
        // An album opens directly on the given card; another kind of menu still opens, just
        // without the card.
        if (auto* shown = dynamic_cast<IllustsAlbum*>(&album)) shown->ShowWithIllust(row);
        else album.Show();
    }));
    return tokens;
}

}  // namespace menus
