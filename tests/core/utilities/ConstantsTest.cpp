// The build's constants: the preference-key table, the platform name, and the addresses,
// each a setting whose default points into the build's content folder or stays https.
#include <gtest/gtest.h>

#include <set>

#include "core/Utilities/GameSettings.h"
#include "core/Utilities/Platform.h"
#include "core/Utilities/PlayerSettingsValue.h"
#include "core/Utilities/PrefKey.h"
#include "engine/Settings.h"
#include "support/TempDataFolder.h"

namespace {

using Utilities::PlayerSettingsValue;

TEST(PrefKeys, TableHoldsEveryKeyWithItsDefault) {
    using Type = Utilities::PrefKeyEntry::Type;
    const auto keys = Utilities::AllPrefKeys();
    std::set<std::string_view> names;
    // The set drops duplicates, so equal sizes mean that no key is listed twice. The count of 14
    // has to be raised along with the table.
    for (const auto& entry : keys) names.insert(entry.key);
    EXPECT_EQ(names.size(), keys.size());
    EXPECT_EQ(names.size(), 14u);
    EXPECT_EQ(names.count("PrefKey1.1.0"), 0u);  // nothing writes it

    const auto tutorial = Utilities::FindPrefKey("Key_TutorialScene");
    ASSERT_TRUE(tutorial);
    // This default agrees with what TutorialManager::GetScene returns when no step is stored.
    EXPECT_EQ(std::get<std::string_view>(tutorial->defaultValue), "Introduction");
    const auto information = Utilities::FindPrefKey(Utilities::PrefKey::Information);
    ASSERT_TRUE(information);
    EXPECT_EQ(information->key, "PrefKey.Informations");
    EXPECT_EQ(information->type, Type::Text);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(information->defaultValue));  // absent until written
    // std::get throws if the entry holds another type, so these lines check the type of the
    // default as well as its value.
    EXPECT_EQ(std::get<float>(Utilities::FindPrefKey("SoundVolume_BGM")->defaultValue), 0.5f);
    EXPECT_EQ(std::get<float>(Utilities::FindPrefKey("SoundVolume_SE")->defaultValue), 0.8f);
    EXPECT_EQ(std::get<int>(Utilities::FindPrefKey("Settings_SwitchBGM")->defaultValue), 1);
    EXPECT_EQ(std::get<int>(Utilities::FindPrefKey(Utilities::PrefKey::OnlyDiaItem)->defaultValue), 0);
    EXPECT_FALSE(Utilities::FindPrefKey("PrefKey.Unknown"));
}

TEST(BuildConstants, PlatformTimingsAndTitle) {
    EXPECT_EQ(Utilities::Platform::OS(), "Android");
    EXPECT_EQ(Utilities::GameSettings::ProductCallTime, 9.5f);
    EXPECT_EQ(Utilities::GameSettings::CustomerChangeTime, 180.0f);
    // The last three bytes are one UTF-8 character, written as escapes so the test does not depend
    // on the encoding of the source file.
    EXPECT_STREQ(PlayerSettingsValue::PRODUCT_NAME_S, "Salvora\xEF\xBC\x92");
    EXPECT_STREQ(PlayerSettingsValue::BUNDLE_VERSION, "1.1.0");
}

class Addresses : public ::testing::Test {
protected:
    // Overrides are process-wide, and TearDown runs even after a failed ASSERT, so no address set
    // here reaches the next test.
    void TearDown() override { engine::Settings::ClearOverrides(); }
};

TEST_F(Addresses, ContentAndDocumentsDefaultIntoTheContentFolder) {
    // The blank in the folder name is there for the escaping: it must come out as %20 in each URL.
    // The third slash after file: belongs to the absolute path.
    engine::Settings::SetOverride("content.dir", "/opt/salvora two/content");
    EXPECT_EQ(PlayerSettingsValue::URL_ASSETBUNDLE(), "file:///opt/salvora%20two/content/remote/AssetBundles2/");
    EXPECT_EQ(PlayerSettingsValue::URL_INFORMATION_JSON(),
              "file:///opt/salvora%20two/content/web/info_aoveth/information.json");
    EXPECT_EQ(PlayerSettingsValue::URL_APP_PR(), "file:///opt/salvora%20two/content/web/json/app_pr.json");
    EXPECT_EQ(PlayerSettingsValue::URL_BANNERS(), "file:///opt/salvora%20two/content/web/json/banners.json");
    EXPECT_EQ(PlayerSettingsValue::URL_APPS(), "file:///opt/salvora%20two/content/web/json/apps.json");

    // Without the setting: the build's content, found beside the test program in build/bin.
    engine::Settings::ClearOverrides();
    EXPECT_EQ(PlayerSettingsValue::ContentFolder(), testsupport::BinaryDir() / "content");
    EXPECT_EQ(PlayerSettingsValue::MissingContentMessage(), "");

    // An empty setting (found by fuzzing settings.conf) once threw out of every address.
    engine::Settings::SetOverride("content.dir", "");
    // An empty setting counts as none, so the folder falls back to the one beside the test
    // program.
    EXPECT_EQ(PlayerSettingsValue::ContentFolder(), testsupport::BinaryDir() / "content");
    // Only the ending is compared, because the part before it depends on where the build lies.
    EXPECT_TRUE(PlayerSettingsValue::URL_ASSETBUNDLE().ends_with("/content/remote/AssetBundles2/"));
}

TEST_F(Addresses, EveryAddressIsASettingWithPathsAsShipped) {
    // The functions are held as pointers and read the setting at each call, so the same entry
    // gives first the shipped address and then the override.
    const struct {
        const char* setting;
        std::string (*address)();
        const char* ending;
    } cases[] = {
        {"url.share", PlayerSettingsValue::URL_SHARE, "/aoveth.html"},
        {"url.howtouse", PlayerSettingsValue::OFFICIAL_HOWTOUSE, "/play2.html"},
        {"url.privacy-policy", PlayerSettingsValue::PRIVACY_POLICY, "/privacy.html"},
        {"url.manual", PlayerSettingsValue::URL_MANUAL, "/"},
        {"url.official-twitter", PlayerSettingsValue::OFFICIAL_TWITTER, ""},
        {"url.line-stamp", PlayerSettingsValue::URL_LINE_STAMP, ""},
    };
    for (const auto& c : cases) {
        // Read before the override is set, for afterwards the shipped value can no longer be seen.
        const std::string shipped = c.address();
        EXPECT_TRUE(shipped.starts_with("https://")) << c.setting;
        EXPECT_TRUE(shipped.ends_with(c.ending)) << c.setting;
        engine::Settings::SetOverride(c.setting, "https://mirror.test/x");
        EXPECT_EQ(c.address(), "https://mirror.test/x") << c.setting;
    }
    // The overrides of the loop are still in force here and would hide the shipped address of
    // URL_LINE_STAMP below.
    engine::Settings::ClearOverrides();
    EXPECT_NE(PlayerSettingsValue::URL_LINE_STAMP().find("/S/sticker/"), std::string::npos);
    EXPECT_NE(PlayerSettingsValue::MAIL_SUPPORT().find('@'), std::string::npos);
    EXPECT_TRUE(PlayerSettingsValue::OFFICIAL_TWITTER2().starts_with("twitter://"));

    const auto review = PlayerSettingsValue::URL_APP_REVIEW();
    ASSERT_EQ(review.size(), 2u);
    EXPECT_TRUE(review.at("Android").ends_with("/html/Salvora_2.html"));
    EXPECT_NE(review.at("iOS").find("action=write-review"), std::string::npos);
    // This setting feeds the Android entry, and OS() is "Android", so the lookup by platform name
    // finds the new address.
    engine::Settings::SetOverride("url.app-review.android", "https://store.test/review");
    EXPECT_EQ(PlayerSettingsValue::URL_APP_REVIEW().at(Utilities::Platform::OS()), "https://store.test/review");
}

}  // namespace
