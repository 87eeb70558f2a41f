/*
 * Registers two hooks with the interface root: one builds a login-bonus panel, shows it with the
 * caller's completion and returns its game object, the other takes a plain game object and passes
 * the back key on to its LoginBonusPanel component.
 */
#include "menus/loginbonus/LoginBonusInstall.h"

#include "menus/loginbonus/LoginBonusPanel.h"
#include "menus/loginbonus/LoginBonusPanelTemplate.h"
#include "ui/menus/MenuTemplates.h"

namespace menus {

engine::HookTokens InstallLoginBonusPanel() {
    namespace Templates = ui::MenuTemplates;
    engine::HookTokens tokens;
    tokens.Add(engine::Hooks::Install<Templates::LoginBonusPanelPref>(
        [](Utilities::VoidDelegate onCompletion) -> engine::GameObject* {
            LoginBonusPanel* panel = MakeLoginBonusPanel();
            panel->Show(std::move(onCompletion));
            return panel->gameObject();
        }));
    tokens.Add(engine::Hooks::Install<Templates::LoginBonusPanelBackKey>([](engine::GameObject& panel) {
        if (auto* bonus = panel.GetComponent<LoginBonusPanel>()) bonus->OnBackKey();
    }));
    return tokens;
}

}  // namespace menus
