#include "core/packs/DiaPacks.h"

#include <string_view>

#include "core/Utilities/PrefKey.h"
#include "engine/PlayerPrefs.h"
#include "tables/sheets/Dias.h"

namespace packs {
namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

std::string StoreIdentifier(const std::string& identifier, bool reverse) {
    return reverse ? ReplaceAll(identifier, "jp.orvell", "jp.orVell") : ReplaceAll(identifier, "jp.orVell", "jp.orvell");
}

const Tabula::DiasRow* Find(const std::string& identifier) {
    return Tabula::Dias::Instance().FindFirst(&Tabula::DiasRow::_Identifier, identifier);
}

bool IsOneTimePackBought() { return engine::PlayerPrefs::GetInt(Utilities::PrefKey::OnlyDiaItem, 0) == 1; }

void SetOneTimePackBought(bool bought) {
    if (bought) engine::PlayerPrefs::SetInt(Utilities::PrefKey::OnlyDiaItem, 1);
}

}  // namespace packs
