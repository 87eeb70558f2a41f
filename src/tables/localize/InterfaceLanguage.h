#pragma once
// The interface language as the localisation reads it. The application core owns the
// player's language and hands a source for it down when it starts (SetLanguageSource);
// without one every text reads Japanese, after one log line.
#include <cstdint>

namespace Tabula {

// Numbered as the platform numbers system languages.
enum class InterfaceLanguage : std::int32_t {
    Japanase = 22,
    English = 10,
    ChineseTraditional = 41,
    ChineseSimplified = 40,
};

namespace Localization {

using LanguageSource = InterfaceLanguage (*)();
// nullptr takes the source away again.
void SetLanguageSource(LanguageSource source);
// Asked at every lookup, so a change of language shows in the next text fetched.
InterfaceLanguage CurrentLanguage();

}  // namespace Localization
}  // namespace Tabula
