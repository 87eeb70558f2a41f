#include "ui/promotion/PromotionLists.h"

#include "ui/promotion/PromotionTile.h"

namespace ui::promotion {
namespace {

bool IsTextOne(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_string() && found->get_ref<const std::string&>() == "1";
}

}  // namespace

PromotionList ReadPromotionList(std::string_view body, const std::string& platform, const std::string& ownTitle) {
    PromotionList read;
    const nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
    if (!document.is_object()) return read;
    if (!IsTextOne(document, "is_show")) {
        read.outcome = PromotionList::Outcome::Hidden;
        return read;
    }
    read.outcome = PromotionList::Outcome::Shown;
    const auto list = document.find(platform);
    if (list == document.end() || !list->is_array()) return read;
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object()) break;
        if (!IsTextOne(entry, "is_show")) continue;
        if (StringField(entry, "title") == ownTitle) continue;
        read.entries.push_back(entry);
    }
    return read;
}

std::optional<std::vector<nlohmann::json>> ReadBannerList(std::string_view body) {
    const nlohmann::json list = nlohmann::json::parse(body, nullptr, false);
    if (!list.is_array()) return std::nullopt;
    std::vector<nlohmann::json> tiles;
    for (const nlohmann::json& element : list) {
        if (!element.is_object()) break;
        tiles.push_back(element);
    }
    return tiles;
}

}  // namespace ui::promotion
