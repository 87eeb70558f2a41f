/*
 * Reads text fields from a tile's JSON, opens a tapped tile's page and shortens a downloaded body
 * for the log, keeping no state between calls.
 */
#include "ui/promotion/PromotionTile.h"

#include <cctype>

#include "core/sound/SoundManager.h"
#include "core/sound/SoundNames.h"
#include "engine/Log.h"
#include "engine/loop/Application.h"
#include "engine/text/Utf8.h"

namespace ui::promotion {
namespace {

bool IsHttps(const std::string& url) {
    static constexpr char kScheme[] = "https://";
    if (url.size() <= sizeof(kScheme) - 1) return false;
    for (std::size_t i = 0; i < sizeof(kScheme) - 1; ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    return true;
}

}  // namespace

std::string StringField(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return {};
    auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void OpenTileLink(const std::string& url) {
    SoundManager::PlaySE(SE::System_OK);
    if (url.empty()) return;
    if (!IsHttps(url)) {
        engine::Log::Warning("A promotion tile's link is not https and stays closed");
        return;
    }
    engine::Application::OpenURL(url);
}

std::string BodyExcerpt(const std::string& body) {
    std::string line = engine::utf8::Truncate(body, 200);
    // Compared as unsigned: the bytes of multi-byte UTF-8 characters are 0x80 and up, and as
    // negative chars they would be blanked too.
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return line;
}

}  // namespace ui::promotion
