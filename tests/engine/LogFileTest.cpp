// The log file as a maintainer reads it: a time on every line, a first line for each run,
// one line (and a count) for a line said again and again, a bounded size, and a file only
// its user can read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "support/TempDataFolder.h"

namespace {

namespace Log = engine::Log;

class LogFile : public ::testing::Test {
protected:
    ~LogFile() override { Log::SetFile({}); }
    std::vector<std::string> Lines(const std::filesystem::path& file) const {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // A line without the time it starts with.
    static std::string Text(const std::string& line) { return line.size() > 24 ? line.substr(24) : line; }

    testsupport::TempDataFolder folder;
    engine::LogCapture quiet;   // keeps stderr clean; the file is written all the same
    std::filesystem::path file = folder.path() / "salvora2.log";
};

TEST_F(LogFile, EachRunStartsWithItsOwnLineAndEveryLineHasItsTime) {
    Log::SetFile(file, "salvora2 1.1.0 started; data folder /somewhere");
    Log::Info("first");
    Log::Error("broken");
    Log::SetFile({});
    Log::SetFile(file, "salvora2 1.1.0 started; data folder /somewhere");
    Log::Warning("second run");
    Log::SetFile({});
    const auto lines = Lines(file);
    const std::regex timed(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} .+)");
    for (const auto& line : lines) EXPECT_TRUE(std::regex_match(line, timed)) << line;
    std::vector<std::string> texts;
    for (const auto& line : lines) texts.push_back(Text(line));
    EXPECT_EQ(texts, (std::vector<std::string>{"salvora2 1.1.0 started; data folder /somewhere", "first",
                                               "error: broken", "salvora2 1.1.0 started; data folder /somewhere",
                                               "warning: second run"}));
}

TEST_F(LogFile, ALineSaidAgainAndAgainIsWrittenOnceWithHowOftenItCame) {
    Log::SetFile(file);
    for (int frame = 0; frame < 600; ++frame) Log::Error("texture missing");
    Log::Info("next");
    Log::Info("once more");
    Log::Info("once more");
    Log::SetFile({});
    std::vector<std::string> texts;
    for (const auto& line : Lines(file)) texts.push_back(Text(line));
    EXPECT_EQ(texts, (std::vector<std::string>{"error: texture missing", "(the line above came 599 more times)", "next",
                                               "once more", "(the line above came 1 more time)"}));
    EXPECT_EQ(quiet.Lines(engine::LogLevel::Error).size(), 600u) << "tests still see every line";
}

TEST_F(LogFile, PastAMebibyteTheFileIsKeptAsideOnceAndANewOneBegun) {
    const std::filesystem::path kept = file.string() + ".1";
    std::ofstream(kept) << "a run long ago\n";
    Log::SetFile(file);
    const std::string filler(100, 'x');
    for (int i = 0; i < 25000; ++i) Log::Info(std::to_string(i) + filler);   // about 3 MiB
    Log::SetFile({});
    EXPECT_LE(std::filesystem::file_size(file), Log::kMaxFileBytes);
    EXPECT_LE(std::filesystem::file_size(kept), Log::kMaxFileBytes);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".2"));
    const auto latest = Lines(file);
    ASSERT_FALSE(latest.empty());
    EXPECT_EQ(Text(latest.back()), "24999" + filler) << "the newest lines are in the file itself";
    EXPECT_NE(Lines(kept).front(), "a run long ago") << "only one earlier file is kept";

    // A file already too big when a run starts is set aside before the run writes.
    std::ofstream(file, std::ios::app) << std::string(Log::kMaxFileBytes, 'y') << '\n';
    Log::SetFile(file, "started");
    Log::SetFile({});
    ASSERT_EQ(Lines(file).size(), 1u);
    EXPECT_EQ(Text(Lines(file).front()), "started");
}

TEST_F(LogFile, OnlyItsUserCanReadIt) {
    std::ofstream(file) << "made by an older version\n";
    std::filesystem::permissions(file, std::filesystem::perms(0644));
    Log::SetFile(file);
    Log::Info("device and player details may follow");
    Log::SetFile({});
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
