#include "core/Utilities/PlayerSettingsValue.h"

#include "engine/ProgramFolder.h"
#include "engine/Settings.h"
#include "engine/Url.h"

namespace Utilities {
namespace {

constexpr const char* kGameSite = "https://www.salvora2.example";
constexpr const char* kMakerSite = "https://www.orvell.example";
constexpr const char* kMakerStorage = "https://storage.orvell.example";

std::string Setting(const char* name, const std::string& fallback) { return engine::Settings::Get(name, fallback); }

// The start-up reads the shipped manifest from here: no content without it.
bool HoldsContent(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_directory(folder / "StreamingAssets", ec);
}

}  // namespace

std::vector<std::filesystem::path> PlayerSettingsValue::ContentFolderCandidates() {
    const std::filesystem::path program = engine::ProgramFolder();
    return {(program / SALVORA_CONTENT_FROM_INSTALLED_BIN).lexically_normal(),
            (program / SALVORA_CONTENT_FROM_BUILD_BIN).lexically_normal()};
}

std::filesystem::path PlayerSettingsValue::ContentFolder() {
    static const std::filesystem::path found = [] {
        const auto candidates = ContentFolderCandidates();
        for (const auto& folder : candidates)
            if (HoldsContent(folder)) return folder;
        return candidates.back();
    }();
    // An empty setting is no folder: the found one stands.
    const std::string folder = Setting("content.dir", "");
    return folder.empty() ? found : std::filesystem::path(folder);
}

std::string PlayerSettingsValue::MissingContentMessage() {
    const std::filesystem::path folder = ContentFolder();
    if (HoldsContent(folder)) return "";
    if (!engine::Settings::Get("content.dir", "").empty())
        return "the game's content is not in " + folder.string() + " (the setting content.dir)";
    std::string looked;
    for (const auto& candidate : ContentFolderCandidates())
        looked += (looked.empty() ? "" : " or ") + candidate.string();
    return "the game's content was not found: looked in " + looked +
           " (build it with cmake --build --preset game, install it with cmake --install, or point the setting "
           "content.dir at it)";
}

std::string PlayerSettingsValue::ContentUrl(const std::string& relativePath) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(ContentFolder(), ec);
    std::string folder = (ec ? ContentFolder() : absolute).lexically_normal().generic_string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return "file://" + engine::PercentEncode(folder, "/") + relativePath;
}

std::string PlayerSettingsValue::URL_APPS() { return Setting("url.apps", ContentUrl("web/json/apps.json")); }
std::string PlayerSettingsValue::URL_BANNERS() { return Setting("url.banners", ContentUrl("web/json/banners.json")); }
std::string PlayerSettingsValue::URL_APP_PR() { return Setting("url.app-pr", ContentUrl("web/json/app_pr.json")); }
std::string PlayerSettingsValue::URL_SHARE() { return Setting("url.share", std::string(kGameSite) + "/aoveth.html"); }
std::string PlayerSettingsValue::URL_MANUAL() { return Setting("url.manual", std::string(kMakerSite) + "/"); }
std::string PlayerSettingsValue::MAIL_SUPPORT() { return Setting("mail.support", "support@orvell.example"); }
std::string PlayerSettingsValue::OFFICIAL_TWITTER() {
    return Setting("url.official-twitter", "https://twitter.com/orvell_example");
}
std::string PlayerSettingsValue::OFFICIAL_TWITTER2() {
    return Setting("url.official-twitter2", "twitter://user?id=1000000001");
}
std::string PlayerSettingsValue::OFFICIAL_HOWTOUSE() {
    return Setting("url.howtouse", std::string(kGameSite) + "/play2.html");
}
std::string PlayerSettingsValue::URL_LINE_STAMP() {
    return Setting("url.line-stamp", "https://line.me/S/sticker/1000001");
}
std::string PlayerSettingsValue::URL_ASSETBUNDLE() {
    return Setting("url.assetbundle", ContentUrl("remote/AssetBundles2/"));
}
std::string PlayerSettingsValue::URL_INFORMATION_JSON() {
    return Setting("url.information-json", ContentUrl("web/info_aoveth/information.json"));
}
std::string PlayerSettingsValue::PRIVACY_POLICY() {
    return Setting("url.privacy-policy", std::string(kGameSite) + "/privacy.html");
}

std::map<std::string, std::string> PlayerSettingsValue::URL_APP_REVIEW() {
    return {
        {"iOS", Setting("url.app-review.ios", "https://apps.apple.com/app/id1000000001?action=write-review")},
        {"Android", Setting("url.app-review.android", std::string(kMakerStorage) + "/html/Salvora_2.html")},
    };
}

}  // namespace Utilities
