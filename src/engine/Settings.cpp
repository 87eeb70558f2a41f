#include "engine/Settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "engine/DataFolder.h"
#include "engine/Log.h"

extern char** environ;

namespace engine::Settings {
namespace {

std::map<std::string, std::string>& Overrides() {
    static std::map<std::string, std::string> overrides;
    return overrides;
}

std::optional<std::map<std::string, std::string>>& FileCache() {
    static std::optional<std::map<std::string, std::string>> cache;
    return cache;
}

std::string Trim(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    const auto end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

const std::map<std::string, std::string>& FileValues() {
    auto& cache = FileCache();
    if (cache) return *cache;
    cache.emplace();
    const auto file = DataFolder::Path() / "settings.conf";
    std::ifstream in(file);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        const auto equals = trimmed.find('=');
        if (equals == std::string::npos) {
            Log::Warning(file.string() + ":" + std::to_string(number) + ": expected name = value; line ignored");
            continue;
        }
        (*cache)[Trim(trimmed.substr(0, equals))] = Trim(trimmed.substr(equals + 1));
    }
    return *cache;
}

std::string EnvironmentName(const std::string& name) {
    std::string out = "SALVORA2_";
    for (char ch : name) out += (ch == '.' || ch == '-') ? '_' : char(std::toupper(static_cast<unsigned char>(ch)));
    return out;
}

}  // namespace

std::string Get(const std::string& name, const std::string& defaultValue) {
    if (const auto it = Overrides().find(name); it != Overrides().end()) return it->second;
    if (const char* value = std::getenv(EnvironmentName(name).c_str())) return value;
    const auto& file = FileValues();
    if (const auto it = file.find(name); it != file.end()) return it->second;
    return defaultValue;
}

std::string Source(const std::string& name) {
    if (Overrides().count(name)) return "an override";
    if (std::getenv(EnvironmentName(name).c_str())) return "the environment variable " + EnvironmentName(name);
    if (FileValues().count(name)) return (DataFolder::Path() / "settings.conf").string();
    return "";
}

void SetOverride(const std::string& name, const std::string& value) { Overrides()[name] = value; }
void ClearOverride(const std::string& name) { Overrides().erase(name); }
void ClearOverrides() { Overrides().clear(); }
void Reload() { FileCache().reset(); }

void WarnAboutUnknownNames(std::span<const std::string_view> known) {
    std::set<std::string> names, variables;
    for (std::string_view name : known) {
        names.emplace(name);
        variables.insert(EnvironmentName(std::string(name)));
    }
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        if (!text.starts_with("SALVORA2_")) continue;
        const std::string variable(text.substr(0, text.find('=')));
        if (!variables.contains(variable))
            Log::Warning("The environment variable " + variable + " names no setting of the game; it is ignored");
    }
    const auto file = DataFolder::Path() / "settings.conf";
    for (const auto& [name, value] : FileValues())
        if (!names.contains(name))
            Log::Warning(file.string() + ": \"" + name + "\" is not a setting of the game; it is ignored");
}

}  // namespace engine::Settings
