#pragma once
// What the banner and cross-promotion tiles share: the JSON object a tile is made from,
// read field by field (only strings count), and the tap that opens its page. Addresses
// come from downloaded documents, so a page opens only when it is https.
#include <string>

#include <nlohmann/json.hpp>

namespace ui::promotion {

// The string at key, or "" when the object lacks it or holds another kind of value.
std::string StringField(const nlohmann::json& object, const char* key);
// Plays "system_ok", then opens url with the system opener when it is https; an empty url
// opens nothing, any other is refused with a log line.
void OpenTileLink(const std::string& url);
// A downloaded list's body as one short log line (its first 200 characters, controls blanked).
std::string BodyExcerpt(const std::string& body);

}  // namespace ui::promotion
