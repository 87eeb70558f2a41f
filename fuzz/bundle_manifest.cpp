// The bundle manifest: which bundles to download, their hashes and dependencies. Its names
// become parts of request addresses and cache paths, so only valid names may come out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/bundles/AssetBundleManifest.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto manifest = engine::AssetBundleManifest::Parse(text);
    if (!manifest) return 0;

    for (const auto& entry : manifest->Entries()) {
        fuzz::Require(engine::IsValidBundleName(entry.name), "every bundle name is a valid address part");
        fuzz::Require(manifest->Find(entry.name) == &entry, "every listed bundle is found under its name");
        fuzz::Require(manifest->GetAssetBundleHash(entry.name) == entry.sha256, "the hash lookup gives the entry's hash");
        for (const auto& dependency : manifest->GetAllDependencies(entry.name))
            fuzz::Require(manifest->Find(dependency) != nullptr, "every dependency is itself listed");
    }
    manifest->GetAllAssetBundlesWithVariant();

    const std::string text2 = manifest->ToText();
    const auto again = engine::AssetBundleManifest::Parse(text2);
    fuzz::Require(again.has_value(), "a manifest that was read reads again once written");
    fuzz::Require(again->ToText() == text2, "a written manifest reads back to the same entries");
    return 0;
}
