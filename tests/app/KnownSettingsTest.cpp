// The list of settings the runner checks names against must hold every setting the code
// reads, or the game would warn about a setting it uses; and the README lists them all.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "app/KnownSettings.h"
#include "engine/AtomicFile.h"
#include "support/TempDataFolder.h"

namespace {

// Setting names read in the sources: Settings::Get("name", ...) and the two local
// readers that wrap it.
std::set<std::string> NamesReadInTheSources() {
    static const std::regex read(R"re((?:Settings::Get|Setting|Wants)\(\s*"([a-z0-9.\-]+)")re");
    std::set<std::string> names;
    for (const char* folder : {"src", "app"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(testsupport::SourceDir() / folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            const std::string text = engine::ReadWholeFile(entry.path()).value_or("");
            for (std::sregex_iterator m(text.begin(), text.end(), read), end; m != end; ++m) names.insert((*m)[1]);
        }
    }
    return names;
}

}  // namespace

TEST(KnownSettings, HoldEverySettingTheCodeReadsAndTheReadmeListsThem) {
    std::set<std::string> known;
    for (std::string_view name : app::KnownSettings()) EXPECT_TRUE(known.emplace(name).second) << name << " twice";
    const auto read = NamesReadInTheSources();
    EXPECT_GT(read.size(), 20u) << "the pattern no longer finds the readers";
    for (const std::string& name : read) EXPECT_TRUE(known.contains(name)) << name << " is read but not known";

    const std::string readme = engine::ReadWholeFile(testsupport::SourceDir() / "README.md").value_or("");
    for (const std::string& name : known)
        EXPECT_NE(readme.find("`" + name + "`"), std::string::npos) << name << " is missing from the README";
}
