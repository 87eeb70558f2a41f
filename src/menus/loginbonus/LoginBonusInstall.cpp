#include "menus/loginbonus/LoginBonusInstall.h"

#include "menus/loginbonus/LoginBonusPanel.h"
#include "menus/loginbonus/LoginBonusPanelTemplate.h"
#include "ui/menus/MenuTemplates.h"

namespace menus {

void InstallLoginBonusPanel() {
    ui::MenuTemplates& templates = ui::CurrentMenuTemplates();
    templates.LoginBonusPanelPref = [](Utilities::VoidDelegate onCompletion) -> engine::GameObject* {
        LoginBonusPanel* panel = MakeLoginBonusPanel();
        panel->Show(std::move(onCompletion));
        return panel->gameObject();
    };
    templates.LoginBonusPanelBackKey = [](engine::GameObject& panel) {
        if (auto* bonus = panel.GetComponent<LoginBonusPanel>()) bonus->OnBackKey();
    };
}

}  // namespace menus
