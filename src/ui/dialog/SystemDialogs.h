#pragma once
// The application manager's own dialogs, shown as real dialogs while the interface root
// lives: the quit question and the network-error dialog (SystemManager's presenters).
namespace ui {

void InstallSystemDialogs();
void RemoveSystemDialogs();

}  // namespace ui
