// The save file end to end: new-user registration, the file's exact content, loading back,
// unreadable files moved aside, tolerated older files, failed writes, pending appeal points.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/Json/JsonMapper.h"
#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "core/Utilities/Orvell/Encryption/AES.h"
#include "core/Utilities/Orvell/Encryption/Base64.h"
#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/WallClock.h"
#include "platform/Analytics.h"
#include "support/ScopedBlockedWrite.h"
#include "support/TempDataFolder.h"
#include "tables/localize/TabulaStringLocalize.h"

namespace {

namespace fs = std::filesystem;
using engine::DateTime;
using Utilities::IllustState;
using Utilities::Orvell::Encryption::AES;

// The day, 26, cannot be read as a month, so the dates in the expected file text prove that the
// month is written first.
const DateTime kNow(2026, 12, 26, 10, 15, 0);
// Repeated here rather than read from the program, so that a changed default cannot pass
// unnoticed: saves already written would no longer open with it. Key and vector are 32 characters
// each.
constexpr const char* kShippedKey = "Lp4Tn8Wk2Hs6Qd1Zj9Xe3Vc7Ry5Mb0Fa";
constexpr const char* kShippedIV = "Nq7Bd2Kx9Wm4Tf6Hy1Lz8Pc3Vs5Jr0Ge";

// The static SystemManager functions work on whichever manager is registered. A test writes
// through one manager, calls Restart and loads through the next; the files and preferences stay,
// as they would between two launches.
class SaveFile : public ::testing::Test {
protected:
    // Restart comes last, so that the manager starts with the clock, the seed and the analytics
    // recorder already in place.
    void SetUp() override {
        engine::WallClock::Set(kNow);
        engine::Random::Seed(5);
        platform::SetAnalytics(nullptr);
        Restart();
    }
    void TearDown() override {
        manager_.reset();
        // Also needed when an assertion ends a test early: a cipher setting left overridden would
        // break the saving in later tests.
        engine::Settings::ClearOverrides();
        engine::WallClock::UseSystemClock();
    }

    // A new process: a fresh manager with no save loaded.
    void Restart() {
        // The old manager is destroyed before the new one is made, so nothing in its memory can
        // reach the next launch.
        manager_.reset();
        manager_ = std::make_unique<SystemManager>();
        SystemManager::Register(manager_.get());
    }

    // Asked for anew on each use, since one test moves the data folder while it runs.
    static fs::path File() { return SystemManager::GetSaveDataPath(); }
    // A missing file reads as empty text, which makes a comparison fail with a clear message
    // instead of ending the test run.
    static std::string FileText() { return engine::ReadWholeFile(File()).value_or(""); }
    // The fallback is not valid JSON, so it cannot match an expected save by accident.
    static std::string FileJson() { return AES::Decrypt(FileText()).value_or("<unreadable>"); }
    // ASSERT works here because the helper returns void, but it ends the helper alone and the
    // calling test goes on.
    static void WriteFile(const std::string& content) { ASSERT_TRUE(engine::WriteFileAtomically(File(), content)); }
    // Encrypt gives an empty result when the cipher settings are unusable, so this must not be
    // called while a bad one is set.
    static void WriteSealed(const std::string& json) { WriteFile(*AES::Encrypt(json)); }
    // The ordered variant keeps the members in the order of the save, so edited files differ from
    // a real one just where a test changes them.
    static nlohmann::ordered_json FreshJson() {
        return nlohmann::ordered_json::parse(JsonMapper::ToJson(SaveData()));
    }
    // The save folder has to exist already, because the directory iterator throws when there is
    // none.
    static std::vector<fs::path> AsideFiles() {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(File().parent_path()))
            if (entry.path().filename().string().starts_with("savedata.bin.unreadable-")) files.push_back(entry.path());
        return files;
    }

    // Declared before the manager. Members are destroyed in reverse order, so the folder outlasts
    // whatever uses it.
    testsupport::TempDataFolder folder_;
    std::unique_ptr<SystemManager> manager_;
};

// Loading with no file leaves the player unregistered and creates nothing on disk. Registration
// then clears old preferences, sets the first tutorial scene and writes the save.
TEST_F(SaveFile, FirstLaunchRegistersANewPlayer) {
    // Leftovers of an earlier installation. Registration has to remove them, and the tutorial
    // scene must be set after that or it would be cleared with them.
    engine::PlayerPrefs::SetString("PrefKey.Tips", "2026/12/25");
    engine::PlayerPrefs::SetFloat("SoundVolume_SE", 0.1f);
    SystemManager::LoadingSaveData();
    EXPECT_FALSE(SystemManager::IsRegistedUser());
    EXPECT_FALSE(fs::exists(File().parent_path()));  // asking for the path makes nothing
    EXPECT_FALSE(fs::exists(File()));

    SystemManager::RegistedUserData();
    EXPECT_TRUE(SystemManager::IsRegistedUser());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PrefKey.Tips"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("SoundVolume_SE"));
    EXPECT_EQ(engine::PlayerPrefs::GetString(TutorialManager::KeyTutorialScene), "FirstIntro");
    EXPECT_EQ(File(), engine::DataFolder::Path() / "datas" / "savedata.bin");
    const std::string text = FileText();
    EXPECT_EQ(text.find_first_of("\r\n "), std::string::npos);  // one line of Base64, no line end
    EXPECT_TRUE(Utilities::Orvell::Encryption::Base64::Decode(text));
    // Ties the file to the save in memory, so registration has to write its final state and not an
    // earlier one.
    EXPECT_EQ(FileJson(), JsonMapper::ToJson(SystemManager::SaveData()));

    // The folder is made at the first write; one the player removes comes back at the next.
    fs::remove_all(File().parent_path());
    EXPECT_TRUE(SystemManager::SetSaveData());
    EXPECT_EQ(FileJson(), JsonMapper::ToJson(SystemManager::SaveData()));
}

TEST_F(SaveFile, TheSaveAndThePreferencesAreThePlayersAlone) {
    // They hold the device identifier and the secret key.
    SystemManager::RegistedUserData();
    engine::PlayerPrefs::SetInt("PrefKey.Test", 1);
    // Puts the preferences on disk, so that there is a file whose permissions can be read.
    engine::PlayerPrefs::Save();
    // The mask keeps the read, write and execute bits of owner, group and others, and drops
    // special bits that would disturb the comparison.
    const auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
    // The folder needs the execute bit as well, since without it the owner could not open files
    // inside. The two files get read and write alone.
    EXPECT_EQ(mode(File().parent_path()), fs::perms::owner_all);
    EXPECT_EQ(mode(File()), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(mode(engine::PlayerPrefs::DefaultFile()), fs::perms::owner_read | fs::perms::owner_write);
}

// The fresh save as the file holds it: every member in order, the counters in single
// precision, the minimum date for "never", an absent text as null and a name with a line
// break and an accented letter.
TEST_F(SaveFile, HoldsTheFreshSaveByteForByte) {
    SystemManager::RegistedUserData();
    SaveData& save = SystemManager::SaveData();
    // The device identifier and the key differ from one registration to the next, so both are
    // fixed before the text is compared.
    save.SystemData.DeviceID.reset();
    save.SystemData.SecretKey = "0f8fad5b-d9cb-469f-a165-70867728950e";
    save.UserName = "Mia\nRen\xC3\xA9";
    // 0.1 has no exact single-precision value. The file shows what is really stored, with 15
    // significant digits: 0.100000001490116.
    save.TableData.ProductCallTimeCount = 0.1f;
    ASSERT_TRUE(SystemManager::SetSaveData());
    const std::string golden =
        R"({"SystemData":{"DeviceID":null,"SecretKey":"0f8fad5b-d9cb-469f-a165-70867728950e",)"
        R"("CreatedDate":"12/26/2026 10:15:00"},"Money":0,"ShopID":1,"Dia":0,"EventTicket":0,)"
        R"("AppealPoint":0,"AppealLevel":1,"UserName":"Mia\nRen\u00E9","NextReviewAppealLevel":4,)"
        R"("TableData":{"CustomerID":1,"ProductCallTimeCount":0.100000001490116,)"
        R"("CustomerChangeTimeCount":180.0,"TableItems":[]},"LineData":{"Items":[]},)"
        R"("LoginData":{"CurrentLoginDay":1,"SerialLoginDay":1,"LastLoginDateTime":"01/01/0001 00:00:00"},)"
        R"("LastShareTime":"01/01/0001 00:00:00","LastMovieEventTime":"12/25/2026 10:15:00",)"
        R"("LastMovieVibeTime":"12/25/2026 10:15:00","LastMovieIntersTime":"01/01/0001 00:00:00",)"
        R"("LastCustomerEventTime":"12/26/2026 10:15:00","UnlockIllusts":[{"IllustID":1,"Status":1}],)"
        R"("UnlockCustomers":[],"ProductLevels":[{"ProductID":1,"Level":1},{"ProductID":2,"Level":1},)"
        R"({"ProductID":16,"Level":1}],"CanPurchaseItemIDs":[1]})";
    EXPECT_EQ(FileJson(), golden);
    // The shipped key and vector, nothing else: the file opens with them directly.
    EXPECT_EQ(AES::Decrypt(FileText(), kShippedKey, kShippedIV), golden);

    const std::string first = FileText();
    ASSERT_TRUE(SystemManager::SetSaveData());
    EXPECT_EQ(FileText(), first);  // same vector, same text: the same bytes

    Restart();
    SystemManager::LoadingSaveData();
    ASSERT_TRUE(SystemManager::IsRegistedUser());
    // Loading also runs the catch-up, but the last login is still the minimum date, so nothing
    // changes and the round trip is exact.
    EXPECT_EQ(JsonMapper::ToJson(SystemManager::SaveData()), golden);
}

TEST_F(SaveFile, LoadsWhatWasWrittenAndCatchesUpFromTheLastLoginCheck) {
    SystemManager::RegistedUserData();
    SaveData& save = SystemManager::SaveData();
    // Beyond the range of a 32-bit integer, so a narrower type anywhere on the way to the file and
    // back would show.
    save.Money = 5000000000;
    save.UserName = "\xE3\x83\x9F\xE3\x82\xA2";  // ミア
    save.ShopID = 2;
    save.LineData.SetItem("Level", 2);
    save.UnlockIllust(2, IllustState::Normal);
    save.ProductLevels.push_back({3, 30});
    save.TableData.TableItems = {{2, 0}};
    save.TableData.ProductCallTimeCount = 4.0f;
    // Stamps the login time from which the next launch counts. Without it before the save, the
    // catch-up would do nothing.
    save.LoginData.CheckLoginBonus();
    ASSERT_TRUE(SystemManager::SetSaveData());
    EXPECT_NE(FileJson().find("\"Money\":5000000000"), std::string::npos);

    // The clock moves before the restart, so the loading below sees 30 s of absence.
    engine::WallClock::Advance(engine::TimeSpan::FromSeconds(30));
    Restart();
    SystemManager::LoadingSaveData();
    ASSERT_TRUE(SystemManager::IsRegistedUser());
    const SaveData& loaded = SystemManager::SaveData();
    EXPECT_EQ(loaded.Money, 5000000000);
    EXPECT_EQ(loaded.UserName, "\xE3\x83\x9F\xE3\x82\xA2");
    EXPECT_EQ(loaded.LineData.Items.size(), 1u);
    EXPECT_EQ(loaded.UnlockIllusts.back().Status, IllustState::Normal);
    EXPECT_EQ(loaded.ProductLevels.back().Level, 30);
    // 30 s away with 5.5 s left to the next order: three more orders after the standing one.
    ASSERT_EQ(loaded.TableData.TableItems.size(), 4u);
    // The saved order holds area 0, so the three new ones take areas 1, 2 and 3.
    EXPECT_EQ(loaded.TableData.TableItems[3].AreaIndex, 3);
    // Of the 30 s, 5.5 complete the first order and 19 the next two. The remaining 5.5 stay on the
    // counter.
    EXPECT_FLOAT_EQ(loaded.TableData.ProductCallTimeCount, 5.5f);
    EXPECT_FLOAT_EQ(loaded.TableData.CustomerChangeTimeCount, 150.0f);
}

// Whatever stops the load, the outcome is the same: one log line, the file renamed with its
// content intact, and no registered player.
TEST_F(SaveFile, UnreadableFilesAreMovedAsideBeforeTheNewPlayerPath) {
    const auto otherKey = AES::Encrypt(JsonMapper::ToJson(SaveData()), "Zz9Yy8Xx7Ww6Vv5Uu4Tt3Ss2Rr1Qq0Pp", kShippedIV);
    // The rows fail at successive stages: the Base64 text, the cipher, the JSON syntax, then the
    // types of the members. 48 bytes are not a whole number of 32-byte blocks, the length of the
    // vector. The nested row would exhaust the stack of a parser that recurses without a limit,
    // and the padded one holds a good save that is refused for its size.
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"not Base64", "this is no save file"},
        {"empty", ""},
        {"another key", *otherKey},
        {"a broken length", Utilities::Orvell::Encryption::Base64::Encode(std::vector<std::uint8_t>(48, 1))},
        {"not JSON", *AES::Encrypt("{\"Money\":")},
        {"a list", *AES::Encrypt("[]")},
        {"a double for an integer", *AES::Encrypt(R"({"Money":1.5})")},
        {"null for a date", *AES::Encrypt(R"({"LastShareTime":null})")},
        {"deeply nested", *AES::Encrypt(std::string(600'000, '['))},
        {"a save padded past a megabyte", *AES::Encrypt(JsonMapper::ToJson(SaveData())) + std::string(1 << 20, ' ')},
    };
    int minute = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One minute per row gives each moved file its own name, since the name carries the time
        // down to the second.
        engine::WallClock::Set(kNow.AddMinutes(++minute));
        WriteFile(c.content);
        Restart();
        engine::LogCapture log;
        SystemManager::LoadingSaveData();
        EXPECT_FALSE(SystemManager::IsRegistedUser());
        EXPECT_FALSE(fs::exists(File()));
        const fs::path aside = File().string() + ".unreadable-" + kNow.AddMinutes(minute).Format("yyyyMMdd-HHmmss");
        EXPECT_EQ(engine::ReadWholeFile(aside), c.content);
        // Counted before registration, so it covers the messages of loading alone.
        ASSERT_EQ(log.Count(), 1u);
        EXPECT_TRUE(log.Contains("moved aside"));
        EXPECT_FALSE(log.Contains(kShippedKey) || log.Contains(kShippedIV));

        SystemManager::RegistedUserData();
        EXPECT_TRUE(fs::exists(aside));  // the new player's file never replaces it
        EXPECT_EQ(FileJson(), JsonMapper::ToJson(SystemManager::SaveData()));
    }
    EXPECT_EQ(AsideFiles().size(), std::size(cases));

    // Two failures in the same second keep both files.
    WriteFile("broken once");
    // The clock still stands at the minute of the last row, whose file already holds the plain
    // name. Both new files therefore need a name of their own, and three files of the same second
    // end up side by side.
    Restart();
    SystemManager::LoadingSaveData();
    WriteFile("broken twice");
    Restart();
    SystemManager::LoadingSaveData();
    EXPECT_EQ(AsideFiles().size(), std::size(cases) + 2);
}

// A key or vector setting of the wrong length is a setting to fix, not a broken file: the
// good save stays where it is, byte for byte, nothing replaces it meanwhile, and it opens as
// soon as the setting is right again.
TEST_F(SaveFile, ACipherSettingOfTheWrongLengthLeavesTheSaveUntouched) {
    // Registers under the right settings first, so there is a good file to lose. The wrong values
    // are tried one at a time, a key that is too short and a vector one character too long.
    SystemManager::RegistedUserData();
    SystemManager::SaveData().Money = 123456;
    ASSERT_TRUE(SystemManager::SetSaveData());
    const std::string good = FileText();
    for (const auto& [name, value] : {std::pair{"save.cipher-key", "short"}, std::pair{"save.cipher-iv", "0123456789abcdef0123456789abcdef0"}}) {
        SCOPED_TRACE(name);
        engine::Settings::SetOverride(name, value);
        // The message has to name the setting, so that whoever reads the log knows which one to
        // correct.
        EXPECT_NE(AES::SettingsProblem().find(name), std::string::npos) << AES::SettingsProblem();
        EXPECT_EQ(AES::SettingsProblem().find(value), std::string::npos) << "the value is never shown";
        Restart();
        engine::LogCapture log;
        SystemManager::LoadingSaveData();
        EXPECT_FALSE(SystemManager::IsRegistedUser());
        EXPECT_EQ(FileText(), good);
        EXPECT_TRUE(AsideFiles().empty());
        EXPECT_TRUE(log.Contains(name));
        // The session goes on with a new player in memory. This is the moment at which an
        // unguarded write would replace the good save.
        SystemManager::RegistedUserData();
        EXPECT_FALSE(SystemManager::SetSaveData());
        EXPECT_EQ(FileText(), good) << "no save of the session replaces it";
        // Done inside the loop, so that the second round tests the vector alone and not both wrong
        // settings together.
        engine::Settings::ClearOverrides();
    }
    Restart();
    SystemManager::LoadingSaveData();
    ASSERT_TRUE(SystemManager::IsRegistedUser());
    EXPECT_EQ(SystemManager::SaveData().Money, 123456);
}

// Every name the unreadable file could be moved to is taken, so it has to stay where it is:
// the player is told, the new player's session runs unsaved, and the file is left alone
// until the player clears the way, by Retry once a name is free or by removing it.
TEST_F(SaveFile, AnUnreadableFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    std::vector<SystemManager::NetworkErrorDialog> dialogs;
    // The hook stays installed as long as the token lives. The token is declared after the list
    // that the lambda refers to and so is destroyed before it.
    const engine::HookToken errorDialog = engine::Hooks::Install<core::hooks::ShowNetworkErrorDialog>(
        [&](SystemManager::NetworkErrorDialog d) { dialogs.push_back(d); });
    const std::string damaged = "damaged beyond reading";
    fs::create_directories(File().parent_path());  // for the earlier copies, before any save
    // The clock does not move in this test, so the name that the program will choose is known in
    // advance.
    const fs::path base = File().string() + ".unreadable-" + kNow.Format("yyyyMMdd-HHmmss");
    // Number 0 is the plain name and the others add "-1" to "-999", a thousand names in all.
    auto taken = [&](int n) { return n ? fs::path(base.string() + "-" + std::to_string(n)) : base; };

    using Resolve = void (*)(std::vector<SystemManager::NetworkErrorDialog>&, const fs::path& freed);
    // Two ways out of the blocked state. The lambdas capture nothing, so that they convert to
    // function pointers, and get the dialogs and the freed name as arguments.
    const struct {
        const char* name;
        Resolve resolve;
    } resolutions[] = {
        {"Retry once a name is free",
         [](std::vector<SystemManager::NetworkErrorDialog>& shown, const fs::path& freed) {
             // Frees one name in the middle of the row, so the retry has to search for the gap
             // rather than look at the first or last name.
             fs::remove(freed);
             shown.back().yes();
             EXPECT_EQ(engine::ReadWholeFile(freed), "damaged beyond reading");
             EXPECT_EQ(FileJson(), JsonMapper::ToJson(SystemManager::SaveData()));  // written at once
         }},
        {"the player removes the file",
         [](std::vector<SystemManager::NetworkErrorDialog>&, const fs::path&) {
             fs::remove(File());
             EXPECT_TRUE(SystemManager::SetSaveData());
         }},
    };
    for (const auto& r : resolutions) {
        SCOPED_TRACE(r.name);
        dialogs.clear();
        // Occupies the thousand names. The differing contents make it possible to see later
        // whether one was replaced.
        for (int n = 0; n < 1000; ++n) std::ofstream(taken(n)) << "earlier " << n;
        WriteFile(damaged);
        Restart();
        {
            engine::LogCapture log;
            SystemManager::LoadingSaveData();
            EXPECT_FALSE(SystemManager::IsRegistedUser());
            EXPECT_TRUE(log.Contains("could not be moved aside"));
            EXPECT_TRUE(log.Contains("nothing is saved until it is moved or removed"));
        }
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_TRUE(dialogs[0].yesNo);
        EXPECT_EQ(dialogs[0].title, TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::UnreadableSaveDataMessage));
        EXPECT_EQ(dialogs[0].yesLabel, TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::Retry));
        EXPECT_EQ(dialogs[0].noLabel, TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::Cancel));

        // The new-player path runs in memory only.
        SystemManager::RegistedUserData();
        ASSERT_TRUE(SystemManager::IsRegistedUser());
        // A recognisable amount. Finding it in the file at the end proves that the unsaved session
        // was written and not a fresh save.
        SystemManager::SaveData().Money = 55;
        {
            engine::LogCapture log;
            EXPECT_FALSE(SystemManager::SetSaveData());
            EXPECT_TRUE(log.Contains("Save file not written"));
        }
        // The refused write must leave the damaged file exactly as found, because it may be the
        // player's last copy.
        EXPECT_EQ(FileText(), damaged);
        EXPECT_EQ(engine::ReadWholeFile(taken(999)), "earlier 999");  // no earlier copy replaced

        // Retry while the way is still blocked asks again and changes nothing.
        {
            engine::LogCapture log;
            dialogs.back().yes();
        }
        ASSERT_EQ(dialogs.size(), 2u);
        EXPECT_EQ(FileText(), damaged);

        r.resolve(dialogs, taken(500));
        // True for both ways out: the progress made while saving was blocked reaches the file.
        EXPECT_NE(FileJson().find("\"Money\":55"), std::string::npos);
        EXPECT_TRUE(SystemManager::SetSaveData());  // and saving goes on as usual

        // Clears the names for the next round, including the one that now holds the damaged file.
        for (int n = 0; n < 1000; ++n) fs::remove(taken(n));
    }
}

// Edits a fresh save, writes it under the shipped key and loads it. A missing or null member keeps
// the value a new save starts with, and unknown members are ignored.
TEST_F(SaveFile, ToleratesFilesOfOlderOrHandMadeShape) {
    using Edit = void (*)(nlohmann::ordered_json&);
    using Check = void (*)(const SaveData&);
    // UserName is the exception to the default rule: null there means no name. A whole number is
    // accepted for a counter, while the test above refuses a fraction for Money.
    const struct {
        const char* name;
        Edit edit;
        Check check;
    } cases[] = {
        {"no LoginData", [](nlohmann::ordered_json& j) { j.erase("LoginData"); },
         [](const SaveData& s) { EXPECT_EQ(s.LoginData.LastLoginDateTime, DateTime::MinValue()); }},
        {"LoginData null", [](nlohmann::ordered_json& j) { j["LoginData"] = nullptr; },
         [](const SaveData& s) { EXPECT_EQ(s.LoginData.CurrentLoginDay, 1); }},
        {"TableData and lists null",
         [](nlohmann::ordered_json& j) {
             j["TableData"] = nullptr;
             j["ProductLevels"] = nullptr;
             j["LineData"]["Items"] = nullptr;
         },
         [](const SaveData& s) {
             EXPECT_EQ(s.TableData.CustomerChangeTimeCount, 180.0f);
             EXPECT_EQ(s.ProductLevels.size(), 3u);
             EXPECT_TRUE(s.LineData.Items.empty());
         }},
        {"no UnlockCustomers, an extra Foo",
         [](nlohmann::ordered_json& j) {
             j.erase("UnlockCustomers");
             j["Foo"] = {{"bar", 1}};
         },
         [](const SaveData& s) { EXPECT_TRUE(s.UnlockCustomers.empty()); }},
        {"counter without a decimal point", [](nlohmann::ordered_json& j) { j["TableData"]["CustomerChangeTimeCount"] = 170; },
         [](const SaveData& s) { EXPECT_EQ(s.TableData.CustomerChangeTimeCount, 170.0f); }},
        {"small money", [](nlohmann::ordered_json& j) { j["Money"] = 20; },
         [](const SaveData& s) { EXPECT_EQ(s.Money, 20); }},
        {"name null", [](nlohmann::ordered_json& j) { j["UserName"] = nullptr; },
         [](const SaveData& s) { EXPECT_FALSE(s.UserName.has_value()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a full save each time, so a row differs from a valid file by its own edit
        // alone.
        auto json = FreshJson();
        c.edit(json);
        WriteSealed(json.dump());
        Restart();
        SystemManager::LoadingSaveData();
        ASSERT_TRUE(SystemManager::IsRegistedUser());
        c.check(SystemManager::SaveData());
        EXPECT_TRUE(AsideFiles().empty());
    }
    // An absent name goes back into the file as null.
    ASSERT_TRUE(SystemManager::SetSaveData());
    // The last row loaded a save without a name, and that save is still the one in memory here.
    EXPECT_NE(FileJson().find("\"UserName\":null"), std::string::npos);
}

TEST_F(SaveFile, FailedWritesAnswerFalseAndKeepTheOldFile) {
    SystemManager::RegistedUserData();
    // Kept to show that a failed write leaves the previous file whole, not cut short or half
    // replaced.
    const std::string before = FileText();
    SystemManager::SaveData().Money = 77;

    {
        // Blocks writing until the end of this scope, so the writes further down are not affected
        // by it.
        testsupport::ScopedBlockedWrite blocked(File());
        engine::LogCapture log;
        EXPECT_FALSE(SystemManager::SetSaveData());
        ASSERT_EQ(log.Count(), 1u);
        EXPECT_TRUE(log.Contains("Save file not written"));
    }
    EXPECT_EQ(FileText(), before);
    EXPECT_EQ(SystemManager::SaveData().Money, 77);  // memory goes on as it was

    // The file could be written this time, but the text cannot be encrypted. The setting may not
    // appear in the log.
    engine::Settings::SetOverride("save.cipher-key", "too short to be a key");
    {
        engine::LogCapture log;
        EXPECT_FALSE(SystemManager::SetSaveData());
        EXPECT_EQ(log.Count(), 1u);
        EXPECT_FALSE(log.Contains("too short to be a key"));
    }
    engine::Settings::ClearOverrides();
    EXPECT_EQ(FileText(), before);

    // A data folder where the save folder cannot be made.
    const fs::path blocked = folder_.path() / "blocked";
    // The temporary stream creates a plain file and closes it at once. No folder can be made
    // beneath a file, so creating the save folder has to fail.
    std::ofstream(blocked) << "a file, not a folder";
    engine::DataFolder::SetOverride(blocked);
    {
        engine::LogCapture log;
        EXPECT_FALSE(SystemManager::SetSaveData());
        EXPECT_TRUE(log.Contains("Save file not written"));
        EXPECT_FALSE(log.Contains(kShippedKey) || log.Contains(kShippedIV));
    }
    // Back to the real folder. The next write succeeds with the amount set at the start, so the
    // failures lost nothing in memory.
    engine::DataFolder::SetOverride(folder_.path());
    EXPECT_TRUE(SystemManager::SetSaveData());
    EXPECT_NE(FileJson().find("\"Money\":77"), std::string::npos);
}

// SetSaveData credits the pending points before it writes. 90 + 500 = 590 passes levels 2 and 3,
// and each of them unlocks its illustration and adds a chat thread.
TEST_F(SaveFile, PendingAppealPointsAreCreditedLevelByLevelBeforeWriting) {
    SystemManager::RegistedUserData();
    SaveData& save = SystemManager::SaveData();
    save.AppealPoint = 90;
    // The accessor returns a reference, so the pending amount is set through it and reads 0 once
    // credited.
    SystemManager::SurplusAppealPoint() = 500;
    ASSERT_TRUE(SystemManager::SetSaveData());
    EXPECT_EQ(save.AppealPoint, 590);
    EXPECT_EQ(save.AppealLevel, 3);
    EXPECT_EQ(SystemManager::SurplusAppealPoint(), 0);
    // The illustration that a new save starts with, plus one for each of the two levels gained.
    ASSERT_EQ(save.UnlockIllusts.size(), 3u);
    EXPECT_EQ(save.UnlockIllusts[1].IllustID, 2);
    EXPECT_EQ(save.UnlockIllusts[1].Status, IllustState::New);
    EXPECT_EQ(save.UnlockIllusts[2].IllustID, 3);
    ASSERT_EQ(save.LineData.Items.size(), 2u);
    EXPECT_EQ(save.LineData.Items[0].EventType, "Level");
    EXPECT_EQ(save.LineData.Items[0].EventValue, 2);
    EXPECT_EQ(save.LineData.Items[1].EventValue, 3);
    EXPECT_EQ(platform::RecordedAnalytics()->Events().size(), 2u);
    // Shows that the file holds the credited values. Crediting after the write would leave 90
    // points and level 1 on disk.
    EXPECT_NE(FileJson().find("\"AppealPoint\":590,\"AppealLevel\":3"), std::string::npos);

    // At the top level everything pending is simply added.
    save.AppealPoint = 15284000;
    // Set by hand along with the points, because assigning AppealPoint does not work out the level
    // again.
    save.AppealLevel = 10;
    SystemManager::SurplusAppealPoint() = 1000;
    SystemManager::CheckSurplusAppealPoint();
    EXPECT_EQ(save.AppealPoint, 15285000);
    EXPECT_EQ(SystemManager::SurplusAppealPoint(), 0);
    // No further level was reached, so the two threads from before remain the whole list.
    EXPECT_EQ(save.LineData.Items.size(), 2u);
}

// Covers two states, a manager without a loaded save and no manager at all. In both, asking for
// the save throws while IsRegistedUser simply answers false, so callers should ask that first.
TEST_F(SaveFile, TheSaveIsReachableOnlyOnceLoaded) {
    engine::LogCapture log;
    EXPECT_THROW(SystemManager::SaveData(), std::logic_error);
    EXPECT_FALSE(SystemManager::SetSaveData());
    manager_.reset();
    EXPECT_FALSE(SystemManager::IsRegistedUser());
    EXPECT_THROW(SystemManager::SaveData(), std::logic_error);
}

}  // namespace
