/*
 * Writes money, Dia and the appeal level from the loaded save into whichever of the three labels
 * are set.
 */
#include "ui/header/Header.h"

#include "core/SystemManager.h"
#include "core/Utilities/TextFormat.h"
#include "tables/localize/TabulaStringLocalize.h"

void Header::UpdateState() {
    // Start may run before there is a user; the labels then keep their text until a later call.
    if (!SystemManager::IsRegistedUser()) return;
    using Key = Tabula::Languages::rowIds;
    const ::SaveData& save = SystemManager::SaveData();
    namespace Format = Utilities::TextFormat;
    if (txtMoney) txtMoney->SetText(Format::Amount(save.Money) + TabulaStringLocalize::GetLocalize(Key::Yen));
    if (txtDia) txtDia->SetText(Format::Amount(save.Dia) + TabulaStringLocalize::GetLocalize(Key::Piece));
    if (txtLevel)
        txtLevel->SetText(Format::Items(TabulaStringLocalize::GetLocalize(Key::StatusCharmLevelMax), {Format::Amount(save.AppealLevel)}));
}
