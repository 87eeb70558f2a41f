#pragma once
// The build's own constants: the short title, the version, and every address. Each address
// is a setting (engine/Settings.h) whose default is the shipped value. The content root and
// the web documents default to file:// addresses in the build's content folder, so the game
// runs offline out of the box; pages the player opens outside the game stay https.
//
// Settings: content.dir, url.apps, url.banners, url.app-pr, url.share, url.manual,
// mail.support, url.official-twitter, url.official-twitter2, url.howtouse, url.line-stamp,
// url.assetbundle, url.information-json, url.privacy-policy, url.app-review.android,
// url.app-review.ios.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Utilities {

struct PlayerSettingsValue {
    static constexpr const char* PRODUCT_NAME_S = "Salvora２";
    static constexpr const char* BUNDLE_VERSION = "1.1.0";

    static std::string URL_APPS();              // the maker's app list, .../json/apps.json
    static std::string URL_BANNERS();           // the banner list, .../json/banners.json
    static std::string URL_APP_PR();            // the cross-promotion list, .../json/app_pr.json
    static std::string URL_SHARE();             // the game's page, .../aoveth.html
    static std::string URL_MANUAL();            // the maker's web site
    static std::string MAIL_SUPPORT();          // the support e-mail address
    static std::string OFFICIAL_TWITTER();      // the account page
    static std::string OFFICIAL_TWITTER2();     // the same account in the app's own scheme
    static std::string OFFICIAL_HOWTOUSE();     // how to play, .../play2.html
    static std::string URL_LINE_STAMP();        // the sticker set, .../S/sticker/<number>
    static std::string URL_ASSETBUNDLE();       // the content root, ending in "AssetBundles2/"
    static std::string URL_INFORMATION_JSON();  // the information document
    static std::string PRIVACY_POLICY();        // .../privacy.html
    // Platform name ("Android", "iOS") -> the page where the player writes a review.
    static std::map<std::string, std::string> URL_APP_REVIEW();

    // The game's content folder: the setting "content.dir", else the first of
    // ContentFolderCandidates that holds content (else the build's); and a file:// address
    // of a path below it.
    static std::filesystem::path ContentFolder();
    static std::string ContentUrl(const std::string& relativePath);
    // Where the content is looked for, relative to the executable: an installed prefix's
    // share/salvora2 beside its bin, then the build's content beside build/bin.
    static std::vector<std::filesystem::path> ContentFolderCandidates();
    // "" when the content folder holds the content; otherwise what is missing and where it
    // was looked for, for the player.
    static std::string MissingContentMessage();
};

}  // namespace Utilities
