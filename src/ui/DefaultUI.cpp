#include "ui/DefaultUI.h"

#include "engine/widgets/Canvas.h"
#include "ui/dialog/DialogManager.h"
#include "ui/dialog/DialogTemplate.h"
#include "ui/dialog/SystemDialogs.h"

engine::RectTransform* DefaultUI::DefaultCanvas() {
    DefaultUI* root = _instance.Get();
    engine::GameObject* canvas = root ? root->defaultCanvas.Get() : nullptr;
    return canvas ? &canvas->transform() : nullptr;
}

DefaultUI* DefaultUI::Create() {
    engine::GameObject* root = engine::GameObject::Create("DefaultUI");
    root->transform().StretchToParent();
    auto* canvas = engine::Canvas::Create("DefaultCanvas", root, kDefaultCanvasSortingOrder);

    engine::GameObject* dialogs = engine::GameObject::Create("DialogManager", root);
    auto* manager = dialogs->AddComponent<DialogManager>();
    manager->defaultDialogPrefab = ui::BuildDialogTemplate(dialogs);

    auto* ui = root->AddComponent<DefaultUI>();
    ui->defaultCanvas = canvas->gameObject();
    return ui;
}

void DefaultUI::Awake() {
    if (_instance && _instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
    ui::InstallSystemDialogs();
}

void DefaultUI::OnDestroy() {
    if (_instance.Get() != this) return;
    ui::RemoveSystemDialogs();
    _instance.Reset();
}
