// Paid-currency product ids: the table and the store spell the maker word differently.
#include "core/SystemManager.h"
#include "core/Utilities/PrefKey.h"
#include "engine/PlayerPrefs.h"
#include "tables/sheets/Dias.h"

namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

std::string SystemManager::GetIdentifier(const std::string& Identifier, bool reverse) {
    return reverse ? ReplaceAll(Identifier, "jp.orvell", "jp.orVell") : ReplaceAll(Identifier, "jp.orVell", "jp.orvell");
}

const Tabula::DiasRow* SystemManager::GetPurchaseItem(const std::string& Identifier) {
    return Tabula::Dias::Instance().FindFirst(&Tabula::DiasRow::_Identifier, Identifier);
}

bool SystemManager::IsFirstDiaItemPurcharse() { return engine::PlayerPrefs::GetInt(Utilities::PrefKey::OnlyDiaItem, 0) == 1; }

void SystemManager::SetIsFirstDiaItemPurcharse(bool bought) {
    if (bought) engine::PlayerPrefs::SetInt(Utilities::PrefKey::OnlyDiaItem, 1);
}
