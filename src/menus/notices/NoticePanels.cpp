#include "menus/notices/NoticePanels.h"

#include "menus/notices/TextADPanel.h"
#include "menus/notices/TipsViewPanel.h"
#include "ui/DefaultUI.h"

namespace menus {

void InstallNoticePanels() {
    DefaultUI::TipsViewPanelPrefab = [](std::function<void()> Close) {
        TipsViewPanel* panel = TipsViewPanel::Instantiate();
        panel->Show();
        panel->Close = std::move(Close);
    };
    DefaultUI::TextADPanelPrefab = [](std::function<void()> Close) {
        TextADPanel* panel = TextADPanel::Instantiate();
        panel->Show();
        panel->Close = std::move(Close);
    };
}

}  // namespace menus
