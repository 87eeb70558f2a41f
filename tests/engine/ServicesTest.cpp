// The small process-wide services: preference store, device queries, randomness, log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "support/ScopedBlockedWrite.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDataFolder.h"

namespace prefs = engine::PlayerPrefs;

TEST(PlayerPrefs, TypedValuesDefaultsAndDeletes) {
    testsupport::TempDataFolder folder;
    EXPECT_EQ(prefs::GetInt("missing", 7), 7);
    prefs::SetInt("i", -3);
    prefs::SetFloat("f", 0.8f);
    prefs::SetString("s", "tab\there\nline \\ end");
    EXPECT_EQ(prefs::GetInt("i"), -3);
    EXPECT_FLOAT_EQ(prefs::GetFloat("f"), 0.8f);
    EXPECT_EQ(prefs::GetString("s"), "tab\there\nline \\ end");
    EXPECT_EQ(prefs::GetInt("s", 5), 5) << "a key of another type reads as the default";
    prefs::DeleteKey("i");
    EXPECT_FALSE(prefs::HasKey("i"));
    prefs::DeleteAll();
    EXPECT_FALSE(prefs::HasKey("s"));
}

TEST(PlayerPrefs, SurvivesRestart) {
    testsupport::TempDataFolder folder;
    prefs::SetInt("Key_TutorialScene", 12);
    prefs::SetFloat("SoundVolume_BGM", 0.25f);
    prefs::SetString("PrefKey.Tips", "2026/12/26");
    ASSERT_TRUE(prefs::Flush());
    prefs::OpenInMemory();
    prefs::Open(prefs::DefaultFile());
    EXPECT_EQ(prefs::GetInt("Key_TutorialScene"), 12);
    EXPECT_FLOAT_EQ(prefs::GetFloat("SoundVolume_BGM"), 0.25f);
    EXPECT_EQ(prefs::GetString("PrefKey.Tips"), "2026/12/26");
}

TEST(PlayerPrefs, WriteInterruptedBeforeRenameKeepsOldFile) {
    testsupport::TempDataFolder folder;
    prefs::SetInt("value", 1);
    ASSERT_TRUE(prefs::Flush());
    prefs::SetInt("value", 2);
    {
        testsupport::ScopedBlockedWrite blocked(prefs::DefaultFile());
        engine::LogCapture log;
        EXPECT_FALSE(prefs::Flush());
        EXPECT_TRUE(log.Contains("Could not save preferences"));
    }
    prefs::OpenInMemory();
    prefs::Open(prefs::DefaultFile());
    EXPECT_EQ(prefs::GetInt("value"), 1);
}

// A store whose folder takes no files: said once, not at every frame's end, and written
// as soon as the folder takes files again.
TEST(PlayerPrefs, AFailingWriteIsSaidOnceAndRetriedOnlyAfterAChange) {
    testsupport::TempDataFolder folder;
    const auto blocked = folder.path() / "blocked";
    std::ofstream(blocked) << "a file where the folder should be";
    prefs::Open(blocked / "preferences.txt");
    engine::LogCapture log;
    prefs::SetInt("value", 1);
    for (int frame = 0; frame < 100; ++frame) EXPECT_FALSE(prefs::FlushIfChanged());
    prefs::SetInt("value", 2);
    EXPECT_FALSE(prefs::FlushIfChanged());
    EXPECT_FALSE(prefs::Flush());
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u) << testing::PrintToString(log.Lines());

    std::filesystem::remove(blocked);
    std::filesystem::create_directory(blocked);
    EXPECT_FALSE(prefs::FlushIfChanged()) << "nothing changed since the failure";
    EXPECT_TRUE(prefs::Flush()) << "an explicit flush tries again";
    EXPECT_TRUE(log.Contains("Preferences are saved again"));
    prefs::OpenInMemory();
    prefs::Open(blocked / "preferences.txt");
    EXPECT_EQ(prefs::GetInt("value"), 2);
}

TEST(Settings, SourceSaysWhereASettingComesFrom) {
    testsupport::TempDataFolder folder;
    std::ofstream(folder.path() / "settings.conf") << "save.cipher-iv = short\n";
    engine::Settings::Reload();
    EXPECT_EQ(engine::Settings::Source("save.cipher-iv"), (folder.path() / "settings.conf").string());
    {
        testsupport::ScopedEnvironment env({{"SALVORA2_SAVE_CIPHER_IV", "x"}});
        EXPECT_EQ(engine::Settings::Source("save.cipher-iv"), "the environment variable SALVORA2_SAVE_CIPHER_IV");
    }
    EXPECT_EQ(engine::Settings::Source("save.cipher-key"), "");
    engine::Settings::Reload();
}

TEST(Device, LanguageFromLocale) {
    struct Case {
        const char* locale;
        int language;
    };
    for (const Case c : {Case{"ja_JP.UTF-8", 22}, Case{"en_US.UTF-8", 10}, Case{"en", 10}, Case{"zh_CN.UTF-8", 40},
                         Case{"zh_SG", 40}, Case{"zh_TW.UTF-8", 41}, Case{"zh_HK", 41}, Case{"zh_MO", 41},
                         Case{"zh-Hant", 41}, Case{"ko_KR.UTF-8", 23}, Case{"de_DE@euro", 15}, Case{"C", 42},
                         Case{"", 42}})
        EXPECT_EQ(engine::Device::LanguageFromLocale(c.locale), c.language) << c.locale;
}

// LANGUAGE's list comes first, then LC_ALL, LC_MESSAGES and LANG; the first choice the
// game has texts for wins.
TEST(Device, LanguageListComesBeforeTheLocale) {
    struct Case {
        const char* language;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG ("" unset)
        const char* all;
        const char* messages;
        const char* lang;
        int expected;
    };
    const Case cases[] = {
        {"zh_TW:en", "", "", "ja_JP.UTF-8", 41},
        {"", "", "", "en_US.UTF-8", 10},
        {"de:en_GB", "", "", "ja_JP.UTF-8", 10},
        {"fr", "", "", "zh_CN.UTF-8", 40},
        {"fr", "", "", "", 14},
        {"::ja", "", "", "", 22},
        {"", "en_US.UTF-8", "zh_TW.UTF-8", "ja_JP.UTF-8", 10},
        {"", "", "zh_TW.UTF-8", "ja_JP.UTF-8", 41},
        {"", "", "", "C", 42},
        {"", "", "", "", 42},
    };
    const auto orUnset = [](const char* value) { return *value ? value : nullptr; };
    for (const Case& c : cases) {
        testsupport::ScopedEnvironment env({{"LANGUAGE", orUnset(c.language)},
                                            {"LC_ALL", orUnset(c.all)},
                                            {"LC_MESSAGES", orUnset(c.messages)},
                                            {"LANG", orUnset(c.lang)}});
        EXPECT_EQ(engine::Device::SystemLanguage(), c.expected)
            << "LANGUAGE=" << c.language << " LC_ALL=" << c.all << " LC_MESSAGES=" << c.messages << " LANG=" << c.lang;
    }
}

TEST(Device, OverrideAndNames) {
    engine::Device::SetLocaleOverride("zh_TW");
    EXPECT_EQ(engine::Device::SystemLanguage(), 41);
    engine::Device::SetLocaleOverride("");
    EXPECT_EQ(engine::Device::LanguageName(22), "Japanese");
    EXPECT_EQ(engine::Device::LanguageName(40), "ChineseSimplified");
    EXPECT_EQ(engine::Device::PlatformOS(), "Android");
    EXPECT_FALSE(engine::Device::OperatingSystem().empty());
}

TEST(Random, SeededSequencesRepeatAndGuidsHaveTheirForm) {
    engine::Random::Seed(42);
    const int a = engine::Random::Range(0, 1000);
    const std::string g = engine::Random::NewGuid();
    engine::Random::Seed(42);
    EXPECT_EQ(engine::Random::Range(0, 1000), a);
    EXPECT_EQ(engine::Random::NewGuid(), g);
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string guid = engine::Random::NewGuid();
        EXPECT_TRUE(std::regex_match(guid, form)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
}

TEST(Log, CapturesLinesWithLevels) {
    engine::LogCapture log;
    engine::Log::Error("bad thing");
    engine::Log::Info("fine");
    ASSERT_EQ(log.Count(), 2u);
    EXPECT_EQ(log.Lines(engine::LogLevel::Error), std::vector<std::string>{"bad thing"});
    EXPECT_TRUE(log.Contains("fin"));
}

#include <cstdlib>
#include <fstream>

#include "engine/Settings.h"

TEST(Settings, OverrideThenEnvironmentThenFileThenDefault) {
    testsupport::TempDataFolder folder;
    {
        std::ofstream conf(folder.path() / "settings.conf");
        conf << "# comment\nurl.content = file:///from-file\nnot a setting\nsupport.mail = a@b\n";
    }
    engine::Settings::Reload();
    engine::LogCapture log;
    EXPECT_EQ(engine::Settings::Get("url.content", "d"), "file:///from-file");
    EXPECT_TRUE(log.Contains("expected name = value"));
    ::setenv("SALVORA2_URL_CONTENT", "https://env", 1);
    EXPECT_EQ(engine::Settings::Get("url.content", "d"), "https://env");
    engine::Settings::SetOverride("url.content", "https://override");
    EXPECT_EQ(engine::Settings::Get("url.content", "d"), "https://override");
    engine::Settings::ClearOverrides();
    ::unsetenv("SALVORA2_URL_CONTENT");
    EXPECT_EQ(engine::Settings::Get("missing", "default"), "default");
    engine::Settings::Reload();
}
