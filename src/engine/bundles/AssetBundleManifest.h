#pragma once
// The manifest of the content bundles: for each bundle, in download order, its name,
// the SHA-256 of its file, its size and its complete dependency list (direct and
// indirect). Stored as JSON text in the asset "AssetBundleManifest" of the manifest bundle.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BundleManifestEntry {
    std::string name;
    std::string sha256;
    std::uint64_t size = 0;
    std::vector<std::string> dependencies;
};

// Bundle names become part of request addresses: "a-z A-Z 0-9 . _ -" in "/"-separated
// segments, none empty, "." or "..".
bool IsValidBundleName(std::string_view name);

class AssetBundleManifest {
public:
    AssetBundleManifest() = default;
    explicit AssetBundleManifest(std::vector<BundleManifestEntry> entries) : entries_(std::move(entries)) {}

    // nullopt and *error set for text that is not a well-formed manifest (bad JSON, a bad
    // name or hash, a name listed twice, a dependency that is not listed).
    static std::optional<AssetBundleManifest> Parse(std::string_view text, std::string* error = nullptr);
    // The same entries always give the same bytes.
    std::string ToText() const;

    const std::vector<BundleManifestEntry>& Entries() const { return entries_; }
    std::vector<std::string> GetAllAssetBundles() const;
    // Bundles named "base.variant".
    std::vector<std::string> GetAllAssetBundlesWithVariant() const;
    std::vector<std::string> GetAllDependencies(std::string_view bundle) const;
    // "" for a bundle the manifest does not list.
    std::string GetAssetBundleHash(std::string_view bundle) const;
    const BundleManifestEntry* Find(std::string_view bundle) const;

private:
    std::vector<BundleManifestEntry> entries_;
};

// The complete dependency list of every bundle from the direct ones: each list holds every
// bundle reachable from it, nearest first, in a stable order, never the bundle itself.
std::map<std::string, std::vector<std::string>> CompleteDependencies(
    const std::map<std::string, std::vector<std::string>>& direct);

}  // namespace engine
