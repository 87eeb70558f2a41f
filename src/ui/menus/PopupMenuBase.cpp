#include "ui/menus/PopupMenuBase.h"

#include "core/sound/SoundManager.h"
#include "ui/DefaultUI.h"

void PopupMenuBase::Show() {
    engine::GameObject* menu = gameObject();
    menu->SetName(ui::MenuClassName(menuClass()));
    if (engine::RectTransform* canvas = DefaultUI::MenuCanvas()) {
        menu->SetParent(canvas->gameObject(), false);
        engine::RectTransform& rect = menu->transform();
        rect.localScale = {1, 1};
        rect.anchoredPosition = {0, 0};
        rect.sizeDelta = {0, 0};
    }
    if (engine::GameObject* contents = contentsParent.Get()) {
        // Copied first: destroying changes the list only at the end of the frame, but a
        // menu's own rebuild may add children meanwhile.
        const std::vector<engine::GameObject*> old = contents->children();
        for (engine::GameObject* child : old) engine::Destroy(child);
    }
    ShowMenu();
}

void PopupMenuBase::OnClickClose() {
    SoundManager::PlaySE(SE::System_Cancel);
    DefaultUI::CloseMenus();
}
