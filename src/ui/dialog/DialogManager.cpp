#include "ui/dialog/DialogManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "ui/DefaultUI.h"

engine::GameObject* DialogManager::DefaultDialogPrefab() {
    DialogManager* manager = Instance();
    return manager ? manager->defaultDialogPrefab.Get() : nullptr;
}

void DialogManager::Show(engine::GameObject* dialog) {
    DialogManager* manager = Instance();
    if (!manager || !dialog) return;
    engine::RectTransform* canvas = DefaultUI::DefaultCanvas();
    if (!canvas) {
        engine::Log::Error("A dialog needs the interface root's default canvas; it stays hidden");
        return;
    }
    dialog->SetParent(canvas->gameObject(), false);
    dialog->SetAsLastSibling();
    auto& t = dialog->transform();
    t.localScale = {1, 1};
    t.sizeDelta = {0, 0};
    t.SetLocalPosition({0, 0});
    dialog->SetActive(true);

    auto& list = manager->dialogContainer;
    std::erase_if(list, [dialog](const engine::WeakRef<engine::GameObject>& entry) { return !entry || entry.Get() == dialog; });
    list.emplace_back(dialog);
}

void DialogManager::Dismiss(engine::GameObject* dialog) {
    if (!dialog) return;
    if (DialogManager* manager = Registered()) {
        std::erase_if(manager->dialogContainer,
                      [dialog](const engine::WeakRef<engine::GameObject>& entry) { return !entry || entry.Get() == dialog; });
    }
    engine::Destroy(dialog);
}
