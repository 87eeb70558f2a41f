#include "core/bundles/Utility.h"

#include "core/Utilities/PlayerSettingsValue.h"
#include "engine/Device.h"

namespace AssetBundles {

std::string Utility::GetPlatformForAssetBundles(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhonePlayer: return "iOS";
        case RuntimePlatform::WebGLPlayer: return "WebGL";
        case RuntimePlatform::WindowsPlayer: return "Windows";
        case RuntimePlatform::OSXPlayer: return "OSX";
        default: return "";
    }
}

RuntimePlatform Utility::RunningPlatform() {
    return engine::Device::PlatformOS() == "Android" ? RuntimePlatform::Android : RuntimePlatform::LinuxPlayer;
}

std::string Utility::GetPlatformName() { return GetPlatformForAssetBundles(RunningPlatform()); }

std::filesystem::path Utility::ContentFolder() { return Utilities::PlayerSettingsValue::ContentFolder(); }

std::filesystem::path Utility::StreamingAssetsFolder() { return ContentFolder() / "StreamingAssets"; }

std::string Utility::FileUrl(const std::filesystem::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char ch : std::filesystem::absolute(path).generic_string()) {
        const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                           ch == '/' || ch == '-' || ch == '_' || ch == '.' || ch == '~';
        if (plain) {
            url += char(ch);
        } else {
            url += '%';
            url += kHex[ch >> 4];
            url += kHex[ch & 15];
        }
    }
    return url;
}

}  // namespace AssetBundles
