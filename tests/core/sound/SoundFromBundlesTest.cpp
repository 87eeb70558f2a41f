// The sound manager fed by the content bundles the build generates: after the start-up
// download every effect, the looping effect and both tracks play by their names.
#include <gtest/gtest.h>

#include "core/bundles/AssetBundleManager.h"
#include "core/bundles/Utility.h"
#include "core/net/NetTestFrames.h"
#include "core/sound/RecordingAudioOutput.h"
#include "core/sound/SoundManager.h"
#include "support/TempDataFolder.h"

namespace {

using AssetBundles::AssetBundleManager;

class SoundFromBundles : public ::testing::Test {
protected:
    // The start-up sequence: the shipped manifest, then every bundle through file://.
    bool DownloadAll() {
        AssetBundleManager::SetSourceAssetBundleDirectory("/AssetBundles2/Android/");
        auto manifest = AssetBundleManager::Initialize();
        if (!frames.StepUntil([&] { return manifest->IsDone(); })) return false;
        AssetBundleManager::SetSourceAssetBundleURL(
            AssetBundles::Utility::FileUrl(testsupport::BinaryDir() / "content/remote/AssetBundles2") + "/");
        bool done = false;
        AssetBundleManager::LoadingManifestAssetBundles([](float) {}, [&] { done = true; }, [&] { done = true; });
        return frames.StepUntil([&] { return done && AssetBundleManager::PendingDownloads() == 0; });
    }

    testsupport::TempDataFolder folder;
    testsupport::NetFrames frames{1.0 / 60.0};
};

TEST_F(SoundFromBundles, EveryNamedSoundPlays) {
    ASSERT_TRUE(DownloadAll());
    engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    bool loaded = false;
    SoundManager::Loading([&] { loaded = true; });
    ASSERT_TRUE(loaded);

    const char* effects[] = {SE::System_OK,    SE::System_Cancel,        SE::Text_Key_Type,     SE::Level_Up,
                             SE::Chat_Message, SE::Heart_Get,            SE::Heart_Button,      SE::Table_Product_Advent,
                             SE::Table_Product_Get, SE::Table_Cheer};
    engine::LogCapture log;
    for (const char* name : effects) SoundManager::PlaySE(name);
    SoundManager::PlayLoopSE(LoopSE::Phone_Vibration);
    SoundManager::PlayBGM(BGM::Table_Event);
    frames.Step();
    EXPECT_EQ(log.Count(), 0u) << (log.Count() ? log.Lines().front() : "");
    std::vector<std::string> playing;
    for (const auto* source : SoundManager::SESources())
        if (source->isPlaying()) playing.push_back(source->clipName());
    EXPECT_EQ(playing, std::vector<std::string>(std::begin(effects), std::end(effects)));
    EXPECT_TRUE(SoundManager::LoopSESource()->isPlaying());

    SoundManager::PlayBGM(BGM::Table);
    EXPECT_TRUE(frames.StepUntil([] { return SoundManager::BGMSource()->clipName() == BGM::Table; }));
    EXPECT_TRUE(SoundManager::BGMSource()->isPlaying());
}

}  // namespace
