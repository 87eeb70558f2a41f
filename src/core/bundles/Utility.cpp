#include "core/bundles/Utility.h"

#include "core/Utilities/PlayerSettingsValue.h"
#include "engine/Device.h"
#include "engine/Url.h"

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
    return "file://" + engine::PercentEncode(std::filesystem::absolute(path).generic_string(), "/");
}

}  // namespace AssetBundles
