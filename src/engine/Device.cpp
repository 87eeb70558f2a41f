#include "engine/Device.h"

#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace engine::Device {
namespace {

struct Language {
    const char* code;  // ISO 639-1
    int number;
    const char* name;
};

// The platform's numbering; 40 and 41 are the two Chinese scripts.
constexpr std::array<Language, 41> kLanguages{{
    {"af", 0, "Afrikaans"},   {"ar", 1, "Arabic"},      {"eu", 2, "Basque"},        {"be", 3, "Belarusian"},
    {"bg", 4, "Bulgarian"},   {"ca", 5, "Catalan"},     {"cs", 7, "Czech"},         {"da", 8, "Danish"},
    {"nl", 9, "Dutch"},       {"en", 10, "English"},    {"et", 11, "Estonian"},     {"fo", 12, "Faroese"},
    {"fi", 13, "Finnish"},    {"fr", 14, "French"},     {"de", 15, "German"},       {"el", 16, "Greek"},
    {"he", 17, "Hebrew"},     {"hu", 18, "Hungarian"},  {"is", 19, "Icelandic"},    {"id", 20, "Indonesian"},
    {"it", 21, "Italian"},    {"ja", 22, "Japanese"},   {"ko", 23, "Korean"},       {"lv", 24, "Latvian"},
    {"lt", 25, "Lithuanian"}, {"nb", 26, "Norwegian"},  {"no", 26, "Norwegian"},    {"pl", 27, "Polish"},
    {"pt", 28, "Portuguese"}, {"ro", 29, "Romanian"},   {"ru", 30, "Russian"},      {"sh", 31, "SerboCroatian"},
    {"sk", 32, "Slovak"},     {"sl", 33, "Slovenian"},  {"es", 34, "Spanish"},      {"sv", 35, "Swedish"},
    {"th", 36, "Thai"},       {"tr", 37, "Turkish"},    {"uk", 38, "Ukrainian"},    {"vi", 39, "Vietnamese"},
    {"hr", 31, "SerboCroatian"},
}};

std::string& Override() {
    static std::string locale;
    return locale;
}

// The user's language choices in order: LANGUAGE's list (as gettext reads it), then the
// locale of LC_ALL, LC_MESSAGES or LANG, the first that is set.
std::vector<std::string> EnvironmentLocales() {
    std::vector<std::string> locales;
    if (const char* list = std::getenv("LANGUAGE")) {
        std::string entry;
        for (const char* c = list;; ++c) {
            if (*c == ':' || *c == '\0') {
                if (!entry.empty()) locales.push_back(entry);
                entry.clear();
                if (*c == '\0') break;
            } else {
                entry += *c;
            }
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) {
            locales.push_back(value);
            break;
        }
    }
    return locales;
}

bool ToldApart(int language) {
    return language == kEnglish || language == kJapanese || language == kChineseSimplified ||
           language == kChineseTraditional;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

}  // namespace

int LanguageFromLocale(std::string_view locale) {
    // Strip encoding and modifier: "zh_TW.UTF-8@x" -> "zh_tw".
    std::string text = Lower(locale.substr(0, locale.find_first_of(".@")));
    std::replace(text.begin(), text.end(), '-', '_');
    const std::string language = text.substr(0, text.find('_'));
    const std::string rest = text.size() > language.size() ? text.substr(language.size() + 1) : "";
    if (language == "zh") {
        if (rest == "tw" || rest == "hk" || rest == "mo" || rest.rfind("hant", 0) == 0) return kChineseTraditional;
        return kChineseSimplified;
    }
    for (const auto& entry : kLanguages)
        if (language == entry.code) return entry.number;
    return kUnknown;
}

std::string LanguageName(int language) {
    if (language == kChineseSimplified) return "ChineseSimplified";
    if (language == kChineseTraditional) return "ChineseTraditional";
    if (language == 6) return "Chinese";
    for (const auto& entry : kLanguages)
        if (entry.number == language) return entry.name;
    return "Unknown";
}

int SystemLanguage() {
    if (!Override().empty()) return LanguageFromLocale(Override());
    // The first choice the game tells apart wins ("de:en" plays in English); failing that,
    // the first that names a language at all.
    int first = kUnknown;
    for (const std::string& locale : EnvironmentLocales()) {
        const int language = LanguageFromLocale(locale);
        if (ToldApart(language)) return language;
        if (first == kUnknown) first = language;
    }
    return first;
}

void SetLocaleOverride(std::string locale) { Override() = std::move(locale); }

std::string Model() {
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    if (in && std::getline(in, model) && !model.empty()) return model;
    return "Linux desktop";
}

std::string OperatingSystem() {
    std::string text;
    utsname name{};
    if (uname(&name) == 0) text = std::string(name.sysname) + " " + name.release;
    std::ifstream release("/etc/os-release");
    std::string line;
    while (std::getline(release, line)) {
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            std::string pretty = line.substr(12);
            if (pretty.size() >= 2 && pretty.front() == '"') pretty = pretty.substr(1, pretty.size() - 2);
            text += text.empty() ? pretty : " (" + pretty + ")";
            break;
        }
    }
    return text.empty() ? "Linux" : text;
}

}  // namespace engine::Device
