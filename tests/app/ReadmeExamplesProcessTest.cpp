// Every scripted-play example of the README, run as written: its scripts are the files the
// tests play, and its commands run in a shell from a folder laid out like the source tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/ProcessSupport.h"
#include "engine/AtomicFile.h"
#include "support/TempDataFolder.h"

using namespace apptest;

namespace {

// The indented blocks of one README section, unindented.
std::vector<std::string> CodeBlocks(const std::string& readme, const std::string& heading) {
    const auto start = readme.find("\n" + heading + "\n");
    if (start == std::string::npos) return {};
    const auto end = readme.find("\n## ", start + heading.size() + 2);
    std::istringstream section(readme.substr(start, end == std::string::npos ? std::string::npos : end - start));
    std::vector<std::string> blocks;
    std::string block, blanks;
    for (std::string line; std::getline(section, line);) {
        if (line.rfind("    ", 0) == 0) {
            block += blanks + line.substr(4) + "\n";
            blanks.clear();
        } else if (line.empty() && !block.empty()) {
            blanks += "\n";
        } else if (!block.empty()) {
            blocks.push_back(block);
            block.clear();
            blanks.clear();
        }
    }
    if (!block.empty()) blocks.push_back(block);
    return blocks;
}

bool IsCommand(const std::string& block) { return block.find("build/bin/salvora2") != std::string::npos; }

}  // namespace

TEST(ReadmeExamples, EveryScriptedPlayExampleRunsAsWritten) {
    const auto readme = engine::ReadWholeFile(testsupport::SourceDir() / "README.md");
    ASSERT_TRUE(readme);
    const auto blocks = CodeBlocks(*readme, "## Scripted play");
    std::size_t commands = 0;
    for (const std::string& block : blocks) {
        if (IsCommand(block)) {
            ++commands;
            continue;
        }
        // A script shown in the README is one the tests play, word for word.
        bool found = false;
        for (const auto& file : std::filesystem::directory_iterator(testsupport::SourceDir() / "tests/app/scripts"))
            found = found || engine::ReadWholeFile(file.path()) == block;
        EXPECT_TRUE(found) << "no file in tests/app/scripts holds the README's script:\n" << block;
    }
    ASSERT_GE(commands, 3u) << "the README's examples were not found";

    for (const std::string& block : blocks) {
        if (!IsCommand(block)) continue;
        // The current folder looks like the source tree; mktemp makes its folders in here.
        testsupport::TempDataFolder folder;
        std::filesystem::create_directories(folder.path() / "build/bin");
        std::filesystem::create_directories(folder.path() / "tmp");
        std::filesystem::create_symlink(kGame, folder.path() / "build/bin/salvora2");
        std::filesystem::create_directory_symlink(testsupport::SourceDir() / "tests", folder.path() / "tests");
        const Process p = Start({"bash", "-euo", "pipefail", "-c", block}, folder.path() / "output.txt",
                                {"TMPDIR=" + (folder.path() / "tmp").string()}, folder.path());
        EXPECT_EQ(WaitAtMost(p, std::chrono::minutes(3)), 0) << block << Output(p);
    }
}
