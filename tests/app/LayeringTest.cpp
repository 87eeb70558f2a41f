// The libraries stand on each other in one direction only: engine <- tables <- core <- ui
// <- floor <- menus (platform beside the engine, under the core). A file that includes a library above its
// own is a layering fault even when it builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "support/TempDataFolder.h"

namespace {

struct Layer {
    std::string folder;                  // under src/
    std::set<std::string> mayInclude;    // first path part of an include
};

// The folders of core that show screens sit above ui, so only they may include it.
bool AboveUi(const std::filesystem::path& relative) {
    const std::string text = relative.generic_string();
    return text.starts_with("core/startup/") || text.starts_with("core/purchase/") || text.starts_with("core/share/");
}

TEST(Layering, NoIncludeRunsBackUpTheLayers) {
    const Layer layers[] = {
        {"engine", {"engine"}},
        {"platform", {"engine", "platform"}},
        {"tables", {"engine", "tables"}},
        {"core", {"engine", "platform", "tables", "core"}},
        {"ui", {"engine", "platform", "tables", "core", "ui"}},
        {"floor", {"engine", "platform", "tables", "core", "ui", "floor"}},
        {"menus", {"engine", "platform", "tables", "core", "ui", "floor", "menus"}},
    };
    const std::regex include(R"(^\s*#\s*include\s*"([A-Za-z_]+)/)");
    const auto src = testsupport::SourceDir() / "src";
    int files = 0;
    for (const Layer& layer : layers) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(src / layer.folder)) {
            if (!entry.is_regular_file()) continue;
            const auto relative = std::filesystem::relative(entry.path(), src);
            if (AboveUi(relative)) continue;
            ++files;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch match;
                if (std::regex_search(line, match, include) && !layer.mayInclude.contains(match[1].str()))
                    ADD_FAILURE() << relative.generic_string() << ":" << number << " includes " << match[1]
                                  << "/, above the " << layer.folder << " layer";
            }
        }
    }
    EXPECT_GT(files, 100) << "the source tree was not found under " << src;
}

}  // namespace
