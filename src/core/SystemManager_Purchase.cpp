// The pack calls the game makes, over core/packs/DiaPacks.h.
#include "core/SystemManager.h"
#include "core/packs/DiaPacks.h"

std::string SystemManager::GetIdentifier(const std::string& Identifier, bool reverse) {
    return packs::StoreIdentifier(Identifier, reverse);
}

const Tabula::DiasRow* SystemManager::GetPurchaseItem(const std::string& Identifier) { return packs::Find(Identifier); }

bool SystemManager::IsFirstDiaItemPurcharse() { return packs::IsOneTimePackBought(); }

void SystemManager::SetIsFirstDiaItemPurcharse(bool bought) { packs::SetOneTimePackBought(bought); }
