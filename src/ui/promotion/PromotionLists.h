#pragma once
// The two downloaded tile lists as the screens read them, apart from the tiles they make:
//   cross-promotion (shop floor): {"is_show": "1", "Android": [{"is_show": "1", "title", "icon", "url"}, ...]}
//   banners (settings menu):      [{"title", "image", "url"}, ...]
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace ui::promotion {

struct PromotionList {
    enum class Outcome {
        NotAnObject,  // the list is left as it was
        Hidden,       // "is_show" is not the text "1"
        Shown,        // shown, with these entries (possibly none)
    };
    Outcome outcome = Outcome::NotAnObject;
    std::vector<nlohmann::json> entries;
};

// The entries of platform's list to show, in order: objects whose "is_show" is the text
// "1" and whose "title" is not ownTitle. The list ends at its first element that is no
// object; a platform member that is missing or no list gives none.
PromotionList ReadPromotionList(std::string_view body, const std::string& platform, const std::string& ownTitle);

// One object per tile, in order, up to the first element that is no object; nothing when
// the body is no JSON array.
std::optional<std::vector<nlohmann::json>> ReadBannerList(std::string_view body);

}  // namespace ui::promotion
