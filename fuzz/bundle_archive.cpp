// A downloaded bundle file: a table of named assets over one data area. The reader must
// refuse every table that points outside the file, and what it accepts must be packable
// again; the manifest asset inside is read as the start-up scene reads it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/BundleArchive.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto archive = engine::BundleArchive::Parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!archive) return 0;

    std::vector<engine::ArchiveEntry> repacked;
    for (const auto& entry : archive->Entries()) {
        fuzz::Require(engine::IsValidAssetName(entry.name), "every asset name is a valid file name");
        fuzz::Require(archive->Find(entry.name) == &entry, "every asset is found under its own name");
        const auto bytes = archive->Bytes(entry);
        fuzz::Require(bytes.size() == entry.size, "an asset's bytes are as long as its table says");
        if (entry.kind == engine::AssetKind::Manifest) engine::AssetBundleManifest::Parse(bytes);
        repacked.push_back({entry.name, entry.kind, std::string(bytes)});
    }

    const auto again = engine::BundleArchive::Parse(engine::WriteBundleArchive(repacked));
    fuzz::Require(again.has_value(), "an archive that was read reads again once repacked");
    fuzz::Require(again->Entries().size() == repacked.size(), "a repacked archive keeps every asset");
    for (std::size_t i = 0; i < repacked.size(); ++i) {
        const auto& entry = again->Entries()[i];
        fuzz::Require(entry.name == repacked[i].name && entry.kind == repacked[i].kind &&
                          again->Bytes(entry) == repacked[i].bytes,
                      "a repacked archive keeps every asset as it was");
    }
    return 0;
}
