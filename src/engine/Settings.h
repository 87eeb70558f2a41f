#pragma once
// Build settings that a player or a test may change: web addresses, the save-file cipher's
// key and vector, the support address, the sibling-title check. Each has a built-in default;
// a value is looked up, first match wins, in:
//   1. an override set in code (tests),
//   2. the environment variable SALVORA2_<NAME> (name upper-cased, '.' and '-' as '_'),
//   3. the file settings.conf in the data folder ("name = value" lines, '#' comments),
//   4. the default the caller passes.
// Values are never logged here; callers decide what is safe to show.
#include <span>
#include <string>
#include <string_view>

namespace engine::Settings {

std::string Get(const std::string& name, const std::string& defaultValue);
// Where Get finds the setting, for messages that must say which place to fix: "the
// environment variable SALVORA2_...", "<data folder>/settings.conf", "an override", or ""
// when the default is used.
std::string Source(const std::string& name);
void SetOverride(const std::string& name, const std::string& value);
void ClearOverride(const std::string& name);
void ClearOverrides();
// Forgets the cached settings.conf so it is read again on the next Get.
void Reload();
// Logs one warning for each SALVORA2_ variable and each settings.conf line that names no
// setting among known: a misspelt name would otherwise be ignored without a word.
void WarnAboutUnknownNames(std::span<const std::string_view> known);

}  // namespace engine::Settings
