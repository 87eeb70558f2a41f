#pragma once
// Every key the game keeps in the preference store, with its type and the value a missing
// key reads as. Deleting all keys (a new player) brings each back to that default.
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace Utilities {

struct PrefKey {
    static constexpr const char* Review = "PrefKey.Review";            // int, 1: the review prompt is allowed
    static constexpr const char* Reviewed = "PrefKey.Reviewed";        // int, 1: the player went to the review page
    static constexpr const char* Information = "PrefKey.Informations"; // text, the date the page was switched off
    static constexpr const char* Tips = "PrefKey.Tips";                // text, the same for the tips
    static constexpr const char* TextAD = "PrefKey.TextAD";            // text, the same for the text ads
    static constexpr const char* TipsIndex = "PrefKey.TipsIndex";      // int, the next tip
    static constexpr const char* TextADIndex = "PrefKey.TextADIndex";  // int, the next text ad of this platform
    static constexpr const char* SPItemCount = "PrefKey.SPItemCount";  // int, the special tab's badge
    static constexpr const char* OnlyDiaItem = "PrefKey.OnlyDiaItem";  // int, 1: the one-time pack was bought
};

// One row of the key table. A text key without a default is absent until written.
struct PrefKeyEntry {
    enum class Type { Integer, Float, Text };
    std::string_view key;
    Type type;
    std::variant<std::monostate, int, float, std::string_view> defaultValue;
};

// All keys, in a fixed order: the tutorial step, the notice and rotation keys, then sound.
std::span<const PrefKeyEntry> AllPrefKeys();
// The entry of a key, or none for a key the game does not keep.
std::optional<PrefKeyEntry> FindPrefKey(std::string_view key);

}  // namespace Utilities
