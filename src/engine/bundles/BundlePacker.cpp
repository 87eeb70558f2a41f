#include "engine/bundles/BundlePacker.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/AtomicFile.h"
#include "engine/bundles/BundleArchive.h"
#include "engine/bundles/Sha256.h"

namespace engine {
namespace {

AssetKind KindOf(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".png") return AssetKind::Texture;
    if (extension == ".wav") return AssetKind::Audio;
    throw std::runtime_error("cannot pack " + file.string() + ": only .png and .wav assets are known");
}

void WriteOrThrow(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::string error;
    if (!WriteFileAtomically(file, bytes, &error, FileAccess::Everyone)) throw std::runtime_error("cannot write " + file.string() + ": " + error);
}

}  // namespace

std::vector<BundleSpec> ParseBundleList(std::string_view text) {
    std::vector<BundleSpec> specs;
    std::set<std::string> names;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        BundleSpec spec;
        if (!(words >> spec.name)) continue;
        for (std::string dependency; words >> dependency;) spec.dependencies.push_back(dependency);
        if (!IsValidBundleName(spec.name)) throw std::invalid_argument("invalid bundle name: " + spec.name);
        if (!names.insert(spec.name).second) throw std::invalid_argument("bundle listed twice: " + spec.name);
        specs.push_back(std::move(spec));
    }
    for (const auto& spec : specs)
        for (const auto& dependency : spec.dependencies)
            if (!names.count(dependency) || dependency == spec.name)
                throw std::invalid_argument("bundle " + spec.name + " depends on " + dependency + ", which is not another listed bundle");
    return specs;
}

PackedContent PackArchives(std::vector<std::pair<BundleSpec, std::string>> archives) {
    std::map<std::string, std::vector<std::string>> direct;
    for (const auto& [spec, bytes] : archives) direct[spec.name] = spec.dependencies;
    const auto complete = CompleteDependencies(direct);

    PackedContent packed;
    std::vector<BundleManifestEntry> entries;
    for (auto& [spec, bytes] : archives) {
        entries.push_back({spec.name, Sha256Hex(bytes), bytes.size(), complete.at(spec.name)});
        packed.bundles.emplace_back(spec.name, std::move(bytes));
    }
    packed.manifest = AssetBundleManifest(std::move(entries));
    packed.manifestBundle = WriteBundleArchive({{kManifestAssetName, AssetKind::Manifest, packed.manifest.ToText()}});
    return packed;
}

PackedContent PackBundles(const std::filesystem::path& staging, const std::vector<BundleSpec>& specs) {
    std::vector<std::pair<BundleSpec, std::string>> archives;
    for (const auto& spec : specs) {
        const auto folder = staging / spec.name;
        if (!std::filesystem::is_directory(folder)) throw std::runtime_error("no staged assets for bundle " + spec.name);
        std::vector<std::filesystem::path> files;
        for (const auto& item : std::filesystem::directory_iterator(folder))
            if (item.is_regular_file()) files.push_back(item.path());
        std::sort(files.begin(), files.end());
        std::vector<ArchiveEntry> assets;
        for (const auto& file : files) {
            auto bytes = ReadWholeFile(file);
            if (!bytes) throw std::runtime_error("cannot read " + file.string());
            assets.push_back({file.filename().string(), KindOf(file), std::move(*bytes)});
        }
        archives.emplace_back(spec, WriteBundleArchive(assets));
    }
    return PackArchives(std::move(archives));
}

void WritePackedContent(const PackedContent& packed, const std::filesystem::path& contentFolder, const std::string& platform) {
    const auto remote = contentFolder / "remote" / "AssetBundles2" / platform;
    std::filesystem::remove_all(remote);
    for (const auto& [name, bytes] : packed.bundles) WriteOrThrow(remote / name, bytes);
    WriteOrThrow(contentFolder / "StreamingAssets" / "AssetBundles2" / platform / platform, packed.manifestBundle);
}

}  // namespace engine
