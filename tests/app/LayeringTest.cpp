// The libraries stand on each other in one direction only: engine <- tables, platform <- core
// <- ui <- startup, purchase <- floor <- menus <- app. A file that includes a library above its
// own is a layering fault even when it builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/TempDataFolder.h"

namespace {

namespace fs = std::filesystem;

struct Layer {
    std::string folder;                  // under src/, or app/ at the top of the tree
    std::set<std::string> mayInclude;    // first path part of an include
};

const std::vector<Layer>& Layers() {
    static const std::vector<Layer> layers = {
        {"engine", {"engine"}},
        {"platform", {"engine", "platform"}},
        {"tables", {"engine", "tables"}},
        {"core", {"engine", "platform", "tables", "core"}},
        {"ui", {"engine", "platform", "tables", "core", "ui"}},
        {"startup", {"engine", "platform", "tables", "core", "ui", "startup"}},
        {"purchase", {"engine", "platform", "tables", "core", "ui", "purchase"}},
        {"floor", {"engine", "platform", "tables", "core", "ui", "startup", "purchase", "floor"}},
        {"menus", {"engine", "platform", "tables", "core", "ui", "startup", "purchase", "floor", "menus"}},
        {"app", {"engine", "platform", "tables", "core", "ui", "startup", "purchase", "floor", "menus", "app"}},
    };
    return layers;
}

struct Scan {
    std::vector<std::string> faults;
    int files = 0;
};

// Every file below root/src/<layer> (root/app for the app), every folder of src/ named by the table.
Scan ScanTree(const fs::path& root) {
    Scan scan;
    const fs::path src = root / "src";
    std::set<std::string> named;
    for (const Layer& layer : Layers()) named.insert(layer.folder);
    for (const auto& entry : fs::directory_iterator(src)) {
        if (entry.is_directory() && !named.contains(entry.path().filename().string()))
            scan.faults.push_back("src/" + entry.path().filename().string() + "/ is a folder no layer names");
    }
    const std::regex include(R"(^\s*#\s*include\s*"([A-Za-z_]+)/)");
    for (const Layer& layer : Layers()) {
        const fs::path base = layer.folder == "app" ? root : src;
        const fs::path folder = base / layer.folder;
        if (!fs::is_directory(folder)) {
            scan.faults.push_back(fs::relative(folder, root).generic_string() + "/ is missing");
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            const std::string relative = fs::relative(entry.path(), base).generic_string();
            ++scan.files;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch match;
                if (std::regex_search(line, match, include) && !layer.mayInclude.contains(match[1].str()))
                    scan.faults.push_back(relative + ":" + std::to_string(number) + " includes " + match[1].str() +
                                          "/, above the " + layer.folder + " layer");
            }
        }
    }
    return scan;
}

TEST(Layering, NoIncludeRunsBackUpTheLayers) {
    const Scan scan = ScanTree(testsupport::SourceDir());
    for (const std::string& fault : scan.faults) ADD_FAILURE() << fault;
    EXPECT_GT(scan.files, 100) << "the source tree was not found under " << testsupport::SourceDir();
}

// The check itself: a tree with a core file that includes ui, and a folder the table does not name.
TEST(Layering, AnUpwardIncludeAndAnUnnamedFolderAreFaults) {
    testsupport::TempDataFolder folder;
    const fs::path root = folder.path() / "tree";
    for (const Layer& layer : Layers())
        fs::create_directories(layer.folder == "app" ? root / "app" : root / "src" / layer.folder);
    fs::create_directories(root / "src" / "extra");
    std::ofstream(root / "src" / "core" / "Low.cpp") << "#include \"engine/Log.h\"\n#include \"ui/DefaultUI.h\"\n";
    std::ofstream(root / "app" / "Top.cpp") << "#include \"menus/StoryMenus.h\"\n";

    const Scan scan = ScanTree(root);
    EXPECT_EQ(scan.files, 2);
    EXPECT_EQ(scan.faults, (std::vector<std::string>{"src/extra/ is a folder no layer names",
                                                     "core/Low.cpp:2 includes ui/, above the core layer"}));
}

}  // namespace
