/*
 * Fills a pack row from its table entry and passes a tap on to whoever set the selected callback.
 * The pack is kept by address, so the table entry must outlive the row's use of it.
 */
#include "menus/dia/DiaItemRow.h"

#include <string>

#include "core/SystemManager.h"
#include "core/Utilities/TextFormat.h"
#include "core/sound/SoundManager.h"
#include "purchase/PurchaseManager.h"
#include "tables/localize/TabulaStringLocalize.h"

namespace {

using Key = Tabula::Languages::rowIds;

// The store's own price text for a pack, or "" when the store has not described it.
std::string StorePrice(const Tabula::DiasRow& row) {
    auto* manager = Utilities::Orvell::PurchaseManager::Instance();
    if (!manager) return {};
    // The list is keyed by the identifier from SystemManager, the same one DiaItems::Selected buys
    // with. An unlisted pack gives an empty text, which makes dia() fall back to yen.
    const auto found = manager->ProductList.find(SystemManager::GetIdentifier(row._Identifier, false));
    return found == manager->ProductList.end() ? std::string() : found->second.localizedPrice;
}

}  // namespace

void DiaItemRow::dia(const Tabula::DiasRow& row) {
    _dia = &row;
    gameObject()->SetName(std::to_string(row._DiaID));
    const std::string size = Utilities::TextFormat::Amount(row._Count) + TabulaStringLocalize::GetLocalize(Key::Piece);
    if (imgOnlyOnce) imgOnlyOnce->SetActive(row._Special);
    // A special pack shows two lines, the one-time label above the size.
    if (txtName) txtName->SetText(row._Special ? TabulaStringLocalize::GetLocalize(Key::OnlyOnce) + "\n" + size : size);
    if (!txtPriceValue) return;
    std::string price = StorePrice(row);
    if (price.empty()) price = "¥" + Utilities::TextFormat::Amount(row._Price);
    txtPriceValue->SetText(price);
}

void DiaItemRow::OnClickDone() {
    SoundManager::PlaySE(SE::System_OK);
    if (selected && _dia) selected(*_dia);
}
