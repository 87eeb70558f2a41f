// salvora_content_pack --staging DIR --bundles FILE --out DIR --platform NAME
// Packs the generator's staged assets into the bundles and the manifest bundle.
#include <cstring>
#include <filesystem>
#include <iostream>

#include "engine/AtomicFile.h"
#include "engine/bundles/BundlePacker.h"

namespace {

int Usage() {
    std::cerr << "usage: salvora_content_pack --staging DIR --bundles FILE --out DIR --platform NAME\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path staging, bundleList, out;
    std::string platform;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--staging") == 0) staging = argv[i + 1];
        else if (std::strcmp(argv[i], "--bundles") == 0) bundleList = argv[i + 1];
        else if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
        else if (std::strcmp(argv[i], "--platform") == 0) platform = argv[i + 1];
        else return Usage();
    }
    if (argc % 2 == 0 || staging.empty() || bundleList.empty() || out.empty() || platform.empty()) return Usage();
    try {
        const auto listText = engine::ReadWholeFile(bundleList);
        if (!listText) throw std::runtime_error("cannot read " + bundleList.string());
        const auto packed = engine::PackBundles(staging, engine::ParseBundleList(*listText));
        engine::WritePackedContent(packed, out, platform);
        std::uint64_t total = 0;
        for (const auto& [name, bytes] : packed.bundles) total += bytes.size();
        std::cout << "packed " << packed.bundles.size() << " bundles, " << total << " bytes\n";
    } catch (const std::exception& error) {
        std::cerr << "salvora_content_pack: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
