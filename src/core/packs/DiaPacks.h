#pragma once
// The paid-currency packs as the store and the table know them, a service of their own.
// SystemManager's purchase calls forward here.
#include <string>

namespace Tabula {
struct DiasRow;
}

namespace packs {

// The table spells the maker word "jp.orVell", the store "jp.orvell": reverse false turns
// the table's form into the store's, true the store's into the table's.
std::string StoreIdentifier(const std::string& identifier, bool reverse);
// The first pack whose id equals identifier exactly (the table's form), or nullptr.
const Tabula::DiasRow* Find(const std::string& identifier);
// The one-time pack was bought; setting false is ignored.
bool IsOneTimePackBought();
void SetOneTimePackBought(bool bought);

}  // namespace packs
