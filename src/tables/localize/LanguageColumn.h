#pragma once
// Which text of a language-table row belongs to an interface language.
#include <string>

#include "tables/localize/InterfaceLanguage.h"
#include "tables/sheets/Languages.h"

namespace Tabula {

// Japanese, Simplified or Traditional Chinese pick their own column; every other
// value, English included, reads the English column.
inline const std::string& LanguageColumn(const LanguagesRow& row, InterfaceLanguage language) {
    switch (language) {
        case InterfaceLanguage::Japanase: return row._Japanase;
        case InterfaceLanguage::ChineseSimplified: return row._Simplifiedcharacters;
        case InterfaceLanguage::ChineseTraditional: return row._TraditionalChinese;
        default: return row._English;
    }
}

}  // namespace Tabula
