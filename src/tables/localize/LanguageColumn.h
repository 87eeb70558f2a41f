#pragma once
// Which text of a language-table row belongs to an interface language.
#include <string>

#include "core/SystemManager.h"
#include "tables/sheets/Languages.h"

namespace Tabula {

// Japanese, Simplified or Traditional Chinese pick their own column; every other
// value, English included, reads the English column.
inline const std::string& LanguageColumn(const LanguagesRow& row, SystemManager::SupportLanguages language) {
    switch (language) {
        case SystemManager::SupportLanguages::Japanase: return row._Japanase;
        case SystemManager::SupportLanguages::ChineseSimplified: return row._Simplifiedcharacters;
        case SystemManager::SupportLanguages::ChineseTraditional: return row._TraditionalChinese;
        default: return row._English;
    }
}

}  // namespace Tabula
