#include "ui/dialog/SystemDialogs.h"

#include "core/SystemManager.h"
#include "ui/dialog/DefaultDialog.h"

namespace ui {
namespace {

void ShowQuitQuestion(SystemManager::QuitDialog question) {
    DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::YesNo, question.title);
    if (!dialog) {
        // Nothing on screen could answer it, so the question counts as refused.
        if (question.no) question.no();
        return;
    }
    dialog->SetButtonYes("", std::move(question.yes));
    dialog->SetButtonNo("", std::move(question.no));
    dialog->Show();
}

void ShowNetworkError(SystemManager::NetworkErrorDialog error) {
    DefaultDialog* dialog = DefaultDialog::Instantiate(error.yesNo ? DialogStyle::YesNo : DialogStyle::OK, error.title);
    if (!dialog) return;
    dialog->SetButtonYes(error.yesLabel, std::move(error.yes));
    if (error.yesNo) dialog->SetButtonNo(error.noLabel, std::move(error.no));
    dialog->Show();
}

}  // namespace

engine::HookTokens InstallSystemDialogs() {
    engine::HookTokens tokens;
    tokens.Add(engine::Hooks::Install<core::hooks::ShowQuitDialog>(ShowQuitQuestion));
    tokens.Add(engine::Hooks::Install<core::hooks::ShowNetworkErrorDialog>(ShowNetworkError));
    return tokens;
}

}  // namespace ui
