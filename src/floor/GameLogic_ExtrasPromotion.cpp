// The floor's cross-promotion list, fetched once per scene start, and the grant of bought
// paid currency with its analytics event.
#include <nlohmann/json.hpp>

#include "core/Utilities/Platform.h"
#include "core/Utilities/PlayerSettingsValue.h"
#include "core/Utilities/TextFormat.h"
#include "core/net/transfer/WebRequest.h"
#include "core/purchase/PurchaseGrant.h"
#include "core/purchase/PurchaseGrantHook.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "floor/GameLogic.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/sheets/Dias.h"
#include "ui/dialog/DefaultDialog.h"
#include "ui/info/InformationDocument.h"
#include "ui/menus/MenuTemplates.h"
#include "ui/menus/OpenMenuTag.h"
#include "ui/menus/PopupMenuBase.h"
#include "ui/promotion/OrvellApps.h"
#include "ui/promotion/PromotionTile.h"

namespace {

bool IsTextOne(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_string() && found->get<std::string>() == "1";
}

}  // namespace

void GameLogic::ShowPRApps() {
    // A fresh stamp per request, so no cache answers it ("yyMMddhhmmss", 12-hour clock).
    const std::string address = ui::info::WithTimeStamp(Utilities::PlayerSettingsValue::URL_APP_PR(),
                                                         engine::WallClock::Now().Format("yyMMddhhmmss"));
    auto hide = engine::BindWeak(this, [this] {
        if (prAppsParent) prAppsParent->SetActive(false);
    });
    SystemManager::NetworkConnection(
        engine::WebAddress::Configured(address),
        engine::BindWeak(this, [this](const std::shared_ptr<engine::WebRequest>& response) {
            FillPRApps(response ? response->text() : "");
        }),
        hide, [hide](const std::shared_ptr<engine::WebRequest>&) mutable { hide(); }, hide);
}

void GameLogic::FillPRApps(const std::string& body) {
    engine::Log::Info("Cross-promotion list: " + ui::promotion::BodyExcerpt(body));
    const nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
    if (!document.is_object() || !prAppsParent) return;  // the list stays as it was
    if (!IsTextOne(document, "is_show")) {
        prAppsParent->SetActive(false);
        return;
    }
    prAppsParent->SetActive(true);
    for (engine::GameObject* child : std::vector<engine::GameObject*>(prAppsParent->children())) engine::Destroy(child);
    const auto list = document.find(Utilities::Platform::OS());
    if (list == document.end() || !list->is_array() || !PRAppsItemPrefab) return;
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object()) break;  // the filling ends here, keeping the tiles made before
        if (!IsTextOne(entry, "is_show")) continue;
        if (ui::promotion::StringField(entry, "title") == Utilities::PlayerSettingsValue::PRODUCT_NAME_S) continue;
        OrvellApps* tile = PRAppsItemPrefab(prAppsParent);
        if (!tile) break;
        auto& t = tile->gameObject()->transform();
        t.localScale = {1, 1};
        t.anchoredPosition = {0, 0};
        tile->appData(entry);
    }
}

void GameLogic::InstallPurchaseGrant() {
    Utilities::Orvell::InitPurchaseManager(
        engine::BindWeak(this, [this](const std::string& productId) { PurchaseSuccess(productId); }));
}

void GameLogic::PurchaseSuccess(const std::string& productId) {
    // Credited and saved at once, the one-time pack marked bought whether or not the shop
    // is open; an unknown id grants nothing (and is logged there).
    const Tabula::DiasRow* pack = Utilities::Orvell::CreditPurchasedDia(productId);
    if (!pack) return;
    const std::string message = Utilities::TextFormat::Items(
        TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::AddDiamond), {std::to_string(pack->_Count)});
    if (DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::OK, message)) dialog->Show();
    if (header) header->UpdateState();

    if (engine::GameObject* shop = ui::OpenMenuTag::Find(ui::MenuClass::DiaItems)) {
        if (auto* menu = shop->GetComponent<PopupMenuBase>()) {
            if (pack == Tabula::Dias::Instance().GetRow(Tabula::Dias::rowIds::ID_7)) {
                menu->Show();  // the one-time pack leaves the list
            } else if (const auto& update = ui::CurrentMenuTemplates().UpdateDia) {
                update(*menu);
            }
        }
    }
    Utilities::Orvell::SendPurchaseAnalytics(productId);
}
