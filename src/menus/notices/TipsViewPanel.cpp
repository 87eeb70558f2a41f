/*
 * Gives the shared notice panel its tip: Instantiate builds the variant without a link, Show puts
 * it on the canvas with the next tip's localized text, and the check box state goes to the tips
 * switch.
 */
#include "menus/notices/TipsViewPanel.h"

#include "core/SystemManager.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/rotation/PanelRotation.h"

TipsViewPanel* TipsViewPanel::Instantiate() {
    menus::NoticeParts parts = menus::BuildNoticePanel(
        "TipsViewPanel", [](engine::GameObject* root) -> menus::NoticePanel* { return root->AddComponent<TipsViewPanel>(); },
        false);
    return parts.root->GetComponent<TipsViewPanel>();
}

void TipsViewPanel::Show() {
    Place();
    if (const Tabula::TipsRow* tip = Tabula::PanelRotation::ShowNextTip()) txtValue->SetText(TabulaStringLocalize::Value(*tip));
}

void TipsViewPanel::StoreCheck(bool isLock) { SystemManager::SetTipsCheck(isLock); }
