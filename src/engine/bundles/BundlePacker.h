#pragma once
// Packs staged assets into bundle files and the manifest bundle. The same staged files
// always give the same bytes: assets go in by name order, the manifest lists bundles in
// the order of the bundle list.
//
// Bundle list text, one bundle a line: its name, then the bundles it depends on directly;
// "#" starts a comment. The manifest records each bundle's complete dependency list.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/bundles/AssetBundleManifest.h"

namespace engine {

struct BundleSpec {
    std::string name;
    std::vector<std::string> dependencies;
};

struct PackedContent {
    std::vector<std::pair<std::string, std::string>> bundles;  // name, file bytes
    AssetBundleManifest manifest;
    std::string manifestBundle;  // the archive holding "AssetBundleManifest"
};

inline constexpr const char* kManifestAssetName = "AssetBundleManifest";

// Throws std::invalid_argument for a bad name, a bundle listed twice or a dependency
// that is not listed.
std::vector<BundleSpec> ParseBundleList(std::string_view text);

// Every file of staging/<bundle name>/ becomes an asset: .png a texture, .wav audio.
// Throws std::runtime_error for a missing folder or a file of another kind.
PackedContent PackBundles(const std::filesystem::path& staging, const std::vector<BundleSpec>& specs);
PackedContent PackArchives(std::vector<std::pair<BundleSpec, std::string>> archives);

// Writes remote/AssetBundles2/<platform>/<bundle> for each bundle and the manifest bundle
// StreamingAssets/AssetBundles2/<platform>/<platform> below contentFolder.
void WritePackedContent(const PackedContent& packed, const std::filesystem::path& contentFolder, const std::string& platform);

}  // namespace engine
