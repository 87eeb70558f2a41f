// The floor's cross-promotion list, fetched once per scene start, and the grant of bought
// paid currency with its analytics event.
#include "core/Utilities/Platform.h"
#include "core/Utilities/PlayerSettingsValue.h"
#include "core/Utilities/TextFormat.h"
#include "engine/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/WallClock.h"
#include "floor/GameLogic.h"
#include "floor/parts/FloorExtras.h"
#include "purchase/PurchaseGrant.h"
#include "purchase/PurchaseGrantHook.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/sheets/Dias.h"
#include "ui/dialog/DefaultDialog.h"
#include "ui/info/InformationDocument.h"
#include "ui/menus/MenuTemplates.h"
#include "ui/menus/OpenMenuTag.h"
#include "ui/menus/PopupMenuBase.h"
#include "ui/promotion/OrvellApps.h"
#include "ui/promotion/PromotionLists.h"
#include "ui/promotion/PromotionTile.h"

namespace shopfloor {

void FloorExtras::ShowPRApps() {
    // A fresh stamp per request, so no cache answers it ("yyMMddhhmmss", 12-hour clock).
    const auto list = engine::WebAddress::Configured(ui::info::WithTimeStamp(
        Utilities::PlayerSettingsValue::URL_APP_PR(), engine::WallClock::Now().Format("yyMMddhhmmss")));
    auto hide = engine::BindWeak(&floor_, [this] {
        if (Scene().prAppsParent) Scene().prAppsParent->SetActive(false);
    });
    SystemManager::NetworkConnection(
        list, engine::BindWeak(&floor_, [this, list](const std::shared_ptr<engine::WebRequest>& response) {
            FillPRApps(response ? response->text() : "", list);
        }),
        hide, [hide](const std::shared_ptr<engine::WebRequest>&) mutable { hide(); }, hide);
}

void FloorExtras::FillPRApps(const std::string& body, const engine::WebAddress& list) {
    engine::Log::Info("Cross-promotion list: " + ui::promotion::BodyExcerpt(body));
    const auto read = ui::promotion::ReadPromotionList(body, Utilities::Platform::OS(),
                                                       Utilities::PlayerSettingsValue::PRODUCT_NAME_S);
    using Outcome = ui::promotion::PromotionList::Outcome;
    engine::GameObject* prAppsParent = Scene().prAppsParent;
    if (read.outcome == Outcome::NotAnObject || !prAppsParent) return;  // the list stays as it was
    if (read.outcome == Outcome::Hidden) {
        prAppsParent->SetActive(false);
        return;
    }
    prAppsParent->SetActive(true);
    for (engine::GameObject* child : std::vector<engine::GameObject*>(prAppsParent->children())) engine::Destroy(child);
    if (!Scene().PRAppsItemPrefab) return;
    for (const nlohmann::json& entry : read.entries) {
        OrvellApps* tile = Scene().PRAppsItemPrefab(prAppsParent);
        if (!tile) break;
        auto& t = tile->gameObject()->transform();
        t.localScale = {1, 1};
        t.anchoredPosition = {0, 0};
        tile->appData(entry, list);
    }
}

void FloorExtras::InstallPurchaseGrant() {
    Utilities::Orvell::InitPurchaseManager(
        engine::BindWeak(&floor_, [this](const std::string& productId) { PurchaseSuccess(productId); }));
}

void FloorExtras::PurchaseSuccess(const std::string& productId) {
    // Credited (the purchase manager saves before the store consumes), the one-time pack
    // marked bought whether or not the shop is open; an unknown id grants nothing (and is
    // logged there).
    const Tabula::DiasRow* pack = Utilities::Orvell::CreditPurchasedDia(productId);
    if (!pack) return;
    const std::string message = Utilities::TextFormat::Items(
        TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::AddDiamond), {std::to_string(pack->_Count)});
    if (DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::OK, message)) dialog->Show();
    floor_.UpdateHeader();

    if (engine::GameObject* shop = ui::OpenMenuTag::Find(ui::MenuClass::DiaItems)) {
        if (auto* menu = shop->GetComponent<PopupMenuBase>()) {
            if (pack == Tabula::Dias::Instance().GetRow(Tabula::Dias::rowIds::ID_7)) {
                menu->Show();  // the one-time pack leaves the list
            } else if (const auto update = engine::Hooks::Get<ui::MenuTemplates::UpdateDia>()) {
                update(*menu);
            }
        }
    }
    Utilities::Orvell::SendPurchaseAnalytics(productId);
}

}  // namespace shopfloor
