#pragma once
// Where the bundle store lives for each platform, and where this build keeps its content.
#include <filesystem>
#include <string>

namespace AssetBundles {

enum class RuntimePlatform { Android, IPhonePlayer, WebGLPlayer, WindowsPlayer, OSXPlayer, LinuxPlayer };

class Utility {
public:
    static constexpr const char* AssetBundlesOutputPath = "AssetBundles2";

    // "Android", "iOS", "WebGL", "Windows", "OSX"; "" for a platform without a bundle folder.
    static std::string GetPlatformForAssetBundles(RuntimePlatform platform);
    // The folder of the running platform (this build is the Android one).
    static std::string GetPlatformName();
    static RuntimePlatform RunningPlatform();

    // The generated content of this build (Utilities::PlayerSettingsValue::ContentFolder),
    // and its streaming-assets folder shipped with the application.
    static std::filesystem::path ContentFolder();
    static std::filesystem::path StreamingAssetsFolder();
    // "file://" + the absolute path, percent-encoded where a URL needs it.
    static std::string FileUrl(const std::filesystem::path& path);
};

}  // namespace AssetBundles
