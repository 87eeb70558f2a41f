/*
 * Gives the shared notice panel its advertisement: Instantiate builds the variant with a link,
 * Show takes the next entry for the running platform and keeps its address, and a tap on the
 * headline opens that address.
 */
#include "menus/notices/TextADPanel.h"

#include "core/SystemManager.h"
#include "core/Utilities/Platform.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundNames.h"
#include "tables/rotation/PanelRotation.h"
#include "ui/info/WebViewPanel.h"

TextADPanel* TextADPanel::Instantiate() {
    menus::NoticeParts parts = menus::BuildNoticePanel(
        "TextADPanel", [](engine::GameObject* root) -> menus::NoticePanel* { return root->AddComponent<TextADPanel>(); },
        true);
    // The builder knows the component only as a NoticePanel, so it is fetched from the root again
    // by its own type.
    auto* panel = parts.root->GetComponent<TextADPanel>();
    parts.btnLink->onClick.AddListener(engine::BindWeak(panel, [panel] { panel->OnClickShowAD(); }));
    return panel;
}

void TextADPanel::Show() {
    Place();
    if (const Tabula::TextADsRow* ad = Tabula::PanelRotation::ShowNextTextAD(Utilities::Platform::OS())) {
        // Headlines are shown as the table holds them, in every language.
        txtValue->supportRichText = false;
        txtValue->SetText(ad->_Value);
        url = ad->_URL;
    }
}

void TextADPanel::OnClickShowAD() {
    SoundManager::PlaySE(SE::System_OK);
    OpenDocumentLink(url);
}

void TextADPanel::StoreCheck(bool isLock) { SystemManager::SetTextADCheck(isLock); }
