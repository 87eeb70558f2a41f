#include "tables/localize/TabulaStringLocalize.h"

#include <cstdint>

#include "tables/localize/InterfaceLanguage.h"
#include "tables/localize/LanguageColumn.h"

namespace {

const std::string kNoText;

const std::string& TextOf(const Tabula::LanguagesRow* row) {
    return row ? Tabula::LanguageColumn(*row, Tabula::Localization::CurrentLanguage()) : kNoText;
}

const std::string& ByPrefix(std::string_view prefix, std::int64_t id) {
    return TabulaStringLocalize::GetLocalize(std::string(prefix) + std::to_string(id));
}

}  // namespace

const std::string& TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds KeyCode) {
    return TextOf(Tabula::Languages::Instance().GetRow(KeyCode));
}

const std::string& TabulaStringLocalize::GetLocalize(std::string_view KeyCode) {
    return TextOf(Tabula::Languages::Instance().GetRow(KeyCode));
}

const std::string& TabulaStringLocalize::Name(const Tabula::CustomersRow& row) {
    return ByPrefix("Customers_Name_ID_", row._CustomerID);
}

const std::string& TabulaStringLocalize::Description(const Tabula::CustomersRow& row) {
    return ByPrefix("Customers_Description_ID_", row._CustomerID);
}

const std::string& TabulaStringLocalize::Name(const Tabula::ItemsRow& row) { return ByPrefix("ItemID_", row._ItemID); }

const std::string& TabulaStringLocalize::MessageValue(const Tabula::LinesRow& row) {
    return ByPrefix("LineID_", row._LineID);
}

const std::string& TabulaStringLocalize::Value(const Tabula::EventLinesRow& row) {
    return ByPrefix("EventLineID_", row._EventLineID);
}

const std::string& TabulaStringLocalize::Value(const Tabula::TipsRow& row) { return ByPrefix("TipsID_", row._TipsID); }

const std::string& TabulaStringLocalize::Text(const Tabula::TutorialsRow& row) {
    // Page ids start at 0, their keys at 1.
    return ByPrefix("TutorialID_", static_cast<std::int64_t>(row._TutorialID) + 1);
}

const std::string& TabulaStringLocalize::Name(const Tabula::TutorialsRow& row) {
    using Key = Tabula::Languages::rowIds;
    if (row._Name == "Aoveth") return GetLocalize(Key::Tevri);
    if (row._Name == "店長") return GetLocalize(Key::Owner);
    if (row._Name == "ボーイ") return GetLocalize(Key::Waiter);
    return kNoText;
}
