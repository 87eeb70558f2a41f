/*
 * Lists the Dia packs, keeps the displayed balance current and starts purchases. ShowMenu fills
 * the rows, whose taps come back to Selected, which asks the purchase manager to buy. The balance
 * is not touched here: Update compares it with the amount last shown and redraws the label when
 * they differ.
 */
#include "menus/dia/DiaItems.h"

#include "core/SystemManager.h"
#include "core/Utilities/TextFormat.h"
#include "purchase/PurchaseManager.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/DefaultUI.h"
#include "ui/dialog/DefaultDialog.h"

void DiaItems::ShowMenu() {
    PopupMenuBase::ShowMenu();
    UpdateDia();
    engine::GameObject* contents = contentsParent.Get();
    if (!contents || !diaItemRowPrefab) return;
    const Tabula::Dias& packs = Tabula::Dias::Instance();
    // The one-time pack is fetched by id and added ahead of the loop, which skips special packs so
    // that it is not listed twice.
    if (!SystemManager::IsFirstDiaItemPurcharse())
        if (const Tabula::DiasRow* once = packs.GetRow(Tabula::Dias::rowIds::ID_7)) AddRow(*contents, *once);
    for (const Tabula::DiasRow& pack : packs.Rows)
        if (!pack._Special) AddRow(*contents, pack);
}

void DiaItems::AddRow(engine::GameObject& contents, const Tabula::DiasRow& pack) {
    DiaItemRow* row = diaItemRowPrefab();
    if (!row) return;
    row->dia(pack);
    row->selected = engine::BindWeak(this, [this](const Tabula::DiasRow& chosen) { Selected(chosen); });
    engine::GameObject* node = row->gameObject();
    node->SetParent(&contents, false);
    node->transform().localScale = {1, 1};
    node->transform().anchoredPosition = {0, 0};
    node->SetActive(true);
}

void DiaItems::UpdateDia() {
    // Without a registered user shownDia_ keeps its -1, so Update fills the label once the user is
    // registered.
    if (!SystemManager::IsRegistedUser()) return;
    shownDia_ = SystemManager::SaveData().Dia;
    if (txtDiaValue)
        txtDiaValue->SetText(Utilities::TextFormat::Items(
            TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::AtHand), {Utilities::TextFormat::Amount(shownDia_)}));
}

void DiaItems::Selected(const Tabula::DiasRow& row) {
    Utilities::Orvell::PurchaseManager::buyItem(SystemManager::GetIdentifier(row._Identifier, false));
}

void DiaItems::Start() {
    auto* manager = Utilities::Orvell::PurchaseManager::Instance();
    // A missing manager is treated like an empty product list: both lead to the message, and
    // confirming it closes the menus.
    if (manager && !manager->ProductList.empty()) return;
    DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::OK, kEmptyStoreMessage);
    if (!dialog) return;
    dialog->SetButtonYes("", engine::BindWeak(this, [] { DefaultUI::CloseMenus(); }));
    dialog->Show();
}

void DiaItems::Update() {
    if (SystemManager::IsRegistedUser() && SystemManager::SaveData().Dia != shownDia_) UpdateDia();
}
