/*
 * Fills one list row from a customer and reports taps on it. The customer is kept by address, so
 * the table row must stay alive as long as this component uses it.
 */
#include "menus/customers/CustomerItemsRow.h"

#include "core/Utilities/ExtendObject.h"
#include "core/sound/SoundManager.h"
#include "menus/common/BundleSprite.h"
#include "tables/localize/TabulaStringLocalize.h"

void CustomerItemsRow::Customer(const Tabula::CustomersRow& row) {
    customer = &row;
    if (!Utilities::ExtendObject::IsCustomerTevri(row))
        menus::BuildCustomerProductCells(row, contentsParent.Get(), ProductMenuItemsRowPrefab, false);
    const bool came = Utilities::ExtendObject::IsCustomerOn(row);
    menus::SetShown(imgQuestion.Get(), !came);
    menus::SetShown(imgCharacter.Get(), came);
    if (engine::Text* name = txtName.Get()) name->SetText(came ? TabulaStringLocalize::Name(row) : kUnknownName);
    if (came) menus::SetBundleSprite(imgCharacter.Get(), "sprites/customers", row._Object + ".png");
}

void CustomerItemsRow::OnClickCustomer() {
    SoundManager::PlaySE(SE::System_OK);
    // A tap before a customer is set plays the sound but calls nothing.
    if (Selected && customer) Selected(*customer);
}
