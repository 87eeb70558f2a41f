#pragma once
// What the game asks of the device: its system language (as the platform's
// language numbers), platform identity, model and operating-system text.
#include <string>
#include <string_view>

namespace engine::Device {

// The platform's system-language numbers the game tells apart.
inline constexpr int kEnglish = 10;
inline constexpr int kJapanese = 22;
inline constexpr int kChineseSimplified = 40;
inline constexpr int kChineseTraditional = 41;
inline constexpr int kUnknown = 42;

// The device language: the override, else the first of LANGUAGE's list and then the locale
// (LC_ALL, LC_MESSAGES, LANG) that is one of the four numbers above; failing that, the
// first of them that names any language.
int SystemLanguage();
// Sets the locale the device reports for this run ("en", "zh_TW", "ja_JP.UTF-8", ...);
// an empty text goes back to the environment.
void SetLocaleOverride(std::string locale);
// zh_TW, zh_HK, zh_MO (and zh-Hant) -> 41; other zh -> 40; en -> 10; ja -> 22;
// any other language -> its own number; no language at all ("C", "") -> kUnknown.
int LanguageFromLocale(std::string_view locale);
// The platform's name of a language number ("Japanese", "ChineseSimplified", ...).
std::string LanguageName(int language);

// This build's one platform identity.
inline std::string PlatformOS() { return "Android"; }
std::string Model();
std::string OperatingSystem();

}  // namespace engine::Device
