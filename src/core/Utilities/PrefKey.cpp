#include "core/Utilities/PrefKey.h"

#include <array>

#include "core/TutorialManager.h"

namespace Utilities {
namespace {

using Type = PrefKeyEntry::Type;

constexpr std::array<PrefKeyEntry, 14> kKeys{{
    {TutorialManager::KeyTutorialScene, Type::Text, std::string_view("Introduction")},
    {PrefKey::Review, Type::Integer, 0},
    {PrefKey::Reviewed, Type::Integer, 0},
    {PrefKey::Information, Type::Text, std::monostate{}},
    {PrefKey::Tips, Type::Text, std::monostate{}},
    {PrefKey::TextAD, Type::Text, std::monostate{}},
    {PrefKey::TipsIndex, Type::Integer, 0},
    {PrefKey::TextADIndex, Type::Integer, 0},
    {PrefKey::SPItemCount, Type::Integer, 0},
    {PrefKey::OnlyDiaItem, Type::Integer, 0},
    {"SoundVolume_BGM", Type::Float, 0.5f},
    {"SoundVolume_SE", Type::Float, 0.8f},
    {"Settings_SwitchSound", Type::Integer, 1},
    {"Settings_SwitchBGM", Type::Integer, 1},
}};

}  // namespace

std::span<const PrefKeyEntry> AllPrefKeys() { return kKeys; }

std::optional<PrefKeyEntry> FindPrefKey(std::string_view key) {
    for (const auto& entry : kKeys)
        if (entry.key == key) return entry;
    return std::nullopt;
}

}  // namespace Utilities
