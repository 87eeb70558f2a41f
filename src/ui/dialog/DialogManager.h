#pragma once
// DialogManager: holds the dialog template and lists the dialogs on screen. It lives
// under the interface root (DefaultUI::Create), so it is there whenever a dialog is made.
// Dialogs are independent: any number may be open, the one shown last lies on top, and
// there is no queue.
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/scene/GameObject.h"

class DialogManager : public SceneSingleton<DialogManager> {
public:
    // Every dialog shown and not yet destroyed, in the order shown (last on top).
    std::vector<engine::WeakRef<engine::GameObject>> dialogContainer;
    // The dialog template (inactive, under the manager's object).
    engine::WeakRef<engine::GameObject> defaultDialogPrefab;

    // The template, or nullptr without a manager.
    static engine::GameObject* DefaultDialogPrefab();
    // Makes dialog the top child of the default canvas, filling it, active, and last in
    // the list (a dialog shown again moves to the top instead of being listed twice).
    static void Show(engine::GameObject* dialog);
    // Takes dialog off the list and destroys it.
    static void Dismiss(engine::GameObject* dialog);
};
