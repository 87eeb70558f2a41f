/*
 * Registers the openers of the two notice panels. Both take the same path: Instantiate builds the
 * panel, Show places it and picks its entry, and the caller's callback is then stored for the
 * close button to run.
 */
#include "menus/notices/NoticePanels.h"

#include "menus/notices/TextADPanel.h"
#include "menus/notices/TipsViewPanel.h"
#include "ui/DefaultUI.h"

namespace menus {

engine::HookTokens InstallNoticePanels() {
    engine::HookTokens tokens;
    tokens.Add(engine::Hooks::Install<DefaultUI::TipsViewPanelPrefab>([](std::function<void()> Close) {
        TipsViewPanel* panel = TipsViewPanel::Instantiate();
        panel->Show();
        panel->Close = std::move(Close);
    }));
    tokens.Add(engine::Hooks::Install<DefaultUI::TextADPanelPrefab>([](std::function<void()> Close) {
        TextADPanel* panel = TextADPanel::Instantiate();
        panel->Show();
        panel->Close = std::move(Close);
    }));
    return tokens;
}

}  // namespace menus
