// What the engine and the tables read from the core: they sit below it, so the core
// hands them small functions instead of being included.
#include "core/SystemManager.h"
#include "core/Utilities/PrefKey.h"
#include "core/net/WebViewPages.h"
#include "engine/PlayerPrefs.h"
#include "engine/text/Fonts.h"
#include "tables/localize/InterfaceLanguage.h"
#include "tables/rotation/PanelRotation.h"

namespace {

const char* PanelKey(Tabula::PanelRotation::Panel panel) {
    return panel == Tabula::PanelRotation::Panel::Tip ? Utilities::PrefKey::TipsIndex : Utilities::PrefKey::TextADIndex;
}

}  // namespace

void SystemManager::Register(SystemManager* manager) {
    RegisterDetached(manager);
    ConnectLowerLayers();
}

void SystemManager::ConnectLowerLayers() {
    Tabula::Localization::SetLanguageSource([] { return Language(); });
    // The face follows the language: Chinese texts take the Chinese glyph forms.
    engine::text::Fonts::SetLanguageSource([] { return static_cast<int>(Language()); });
    Tabula::PanelRotation::SetPositionStore(
        {[](Tabula::PanelRotation::Panel panel) { return engine::PlayerPrefs::GetInt(PanelKey(panel), 0); },
         [](Tabula::PanelRotation::Panel panel, int position) { engine::PlayerPrefs::SetInt(PanelKey(panel), position); }});
    WWWKit::InstallWebViewFetcher();
}
