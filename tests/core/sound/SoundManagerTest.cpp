// SoundManager on the recording output: the per-clip and player limits, the looping
// effect, the music's fade-and-switch chain, and the switches and volumes in the store.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "core/sound/RecordingAudioOutput.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundTestSupport.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace {

using audio::RecordingAudioOutput;
using Kind = RecordingAudioOutput::Kind;
using soundtest::Clip;
using testing::ElementsAre;

constexpr int kMusic = 0;
constexpr int kLoop = 1;

class Sound : public testsupport::EngineTest {
protected:
    void SetUp() override {
        audio::SetAudioOutputFactory([](int voices) { return std::make_unique<RecordingAudioOutput>(voices); });
        SoundManager::SetClipSource([this](const std::string& bundle) -> std::optional<SoundManager::ClipList> {
            const auto it = bundles.find(bundle);
            if (it == bundles.end()) return std::nullopt;
            return it->second;
        });
        bundles["sounds/bgm"] = {Clip(BGM::Table, 20), Clip(BGM::Table_Event, 20)};
        bundles["sounds/loopse"] = {Clip(LoopSE::Phone_Vibration, 1)};
        auto& se = bundles["sounds/se"];
        se = {Clip(SE::System_OK, 0.5), Clip(SE::System_Cancel, 0.5)};
        for (int i = 0; i < 11; ++i) se.push_back(Clip("fx" + std::to_string(i), i == 0 ? 0.1 : 2.0));
    }
    void TearDown() override {
        audio::SetAudioOutputFactory({});
        SoundManager::SetClipSource({});
    }

    void CreateManager(bool load = true) {
        engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        if (load) SoundManager::Loading({});
    }
    static RecordingAudioOutput& Output() { return *dynamic_cast<RecordingAudioOutput*>(SoundManager::Output()); }
    // The clips started so far, in order ("" for none).
    static std::vector<std::string> Started(int voiceFrom = 0, int voiceTo = 11) {
        std::vector<std::string> names;
        for (const auto& e : Output().Events())
            if (e.kind == Kind::Play && e.voice >= voiceFrom && e.voice <= voiceTo) names.push_back(e.clip);
        return names;
    }
    static std::vector<std::string> StartedEffects() { return Started(2, 11); }
    static int PlayingEffects(const std::string& name) {
        int n = 0;
        for (const auto* source : SoundManager::SESources()) n += source->isPlaying() && source->clipName() == name;
        return n;
    }

    std::map<std::string, SoundManager::ClipList> bundles;
};

TEST_F(Sound, CreatesTwelvePlayersAtTheStoredVolumes) {
    engine::PlayerPrefs::SetFloat("SoundVolume_BGM", 0.3f);
    engine::PlayerPrefs::SetFloat("SoundVolume_SE", 0.6f);
    CreateManager();
    const auto* music = SoundManager::BGMSource();
    const auto* loop = SoundManager::LoopSESource();
    ASSERT_TRUE(music && loop);
    EXPECT_TRUE(music->loop());
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);
    EXPECT_TRUE(loop->loop());
    EXPECT_FLOAT_EQ(loop->volume(), 0.6f);
    const auto effects = SoundManager::SESources();
    ASSERT_EQ(effects.size(), 10u);
    for (const auto* source : effects) {
        EXPECT_FALSE(source->loop());
        EXPECT_FLOAT_EQ(source->volume(), 0.6f);
    }
    EXPECT_TRUE(Started().empty()) << "no player starts by itself";
}

TEST_F(Sound, FiveRequestsForOneClipInOneFramePlayThree) {
    CreateManager();
    for (int i = 0; i < 5; ++i) SoundManager::PlaySE(SE::System_OK);
    EXPECT_TRUE(StartedEffects().empty()) << "effects start on a later frame";
    Step();
    EXPECT_EQ(StartedEffects(), std::vector<std::string>(3, SE::System_OK));
    EXPECT_EQ(PlayingEffects(SE::System_OK), 3);

    // Another clip still gets an idle player.
    SoundManager::PlaySE(SE::System_Cancel);
    SoundManager::PlaySE(SE::System_OK);
    Step();
    EXPECT_THAT(StartedEffects(), ElementsAre(SE::System_OK, SE::System_OK, SE::System_OK, SE::System_Cancel));

    // Once they end (0.5 s), the clip plays again.
    Step(31);
    SoundManager::PlaySE(SE::System_OK);
    Step();
    EXPECT_EQ(PlayingEffects(SE::System_OK), 1);
}

TEST_F(Sound, AnEleventhConcurrentEffectIsDroppedUntilAPlayerFrees) {
    CreateManager();
    for (int i = 0; i < 10; ++i) SoundManager::PlaySE("fx" + std::to_string(i));  // fx0 lasts 0.1 s
    Step();
    ASSERT_EQ(StartedEffects().size(), 10u);
    SoundManager::PlaySE("fx10");
    Step();
    EXPECT_EQ(StartedEffects().size(), 10u) << "every player busy";

    Step(6);  // fx0 has ended
    SoundManager::PlaySE("fx10");
    Step();
    ASSERT_EQ(StartedEffects().size(), 11u);
    EXPECT_EQ(Output().Events().back().voice, 2) << "the first idle player in creation order";
    EXPECT_EQ(Output().Events().back().clip, "fx10");
}

TEST_F(Sound, TheSoundSwitchCountsWhenAnEffectIsAskedFor) {
    CreateManager();
    SoundManager::SwitchSound();
    ASSERT_FALSE(SoundManager::IsSoundOn());
    SoundManager::PlaySE(SE::System_OK);
    SoundManager::PlayLoopSE(LoopSE::Phone_Vibration);  // the phone rings anyway
    Step();
    EXPECT_TRUE(StartedEffects().empty());
    EXPECT_THAT(Started(kLoop, kLoop), ElementsAre(LoopSE::Phone_Vibration));

    SoundManager::SwitchSound();
    SoundManager::PlaySE(SE::System_OK);
    SoundManager::SwitchSound();  // already asked for: it still plays
    Step();
    EXPECT_THAT(StartedEffects(), ElementsAre(SE::System_OK));
}

TEST_F(Sound, TheLoopingEffectIsNotRestartedAndStopsOnRequest) {
    bundles["sounds/loopse"].push_back(Clip("alarm", 1));
    CreateManager();
    SoundManager::PlayLoopSE(LoopSE::Phone_Vibration);
    SoundManager::PlayLoopSE(LoopSE::Phone_Vibration);
    Step(120);
    EXPECT_TRUE(SoundManager::LoopSESource()->isPlaying()) << "loops past its length";
    SoundManager::PlayLoopSE("alarm");  // another clip replaces it
    EXPECT_THAT(Started(kLoop, kLoop), ElementsAre(LoopSE::Phone_Vibration, "alarm"));
    SoundManager::StopLoopSE();
    EXPECT_FALSE(SoundManager::LoopSESource()->isPlaying());
}

TEST_F(Sound, UnknownNamesAreLoggedAndAFailedBundleIsSkipped) {
    bundles.erase("sounds/se");  // its download failed
    CreateManager(false);
    bool completed = false;
    SoundManager::Loading([&] { completed = true; });
    EXPECT_TRUE(completed);

    engine::LogCapture log;
    SoundManager::PlaySE(SE::System_OK);
    SoundManager::PlayLoopSE("no_loop");
    SoundManager::PlayBGM("no_music", SoundManager::BGM_FADE_SPEED_RATE_HIGH);
    EXPECT_THAT(log.Lines(), ElementsAre("system_okという名前のSEがありません", "no_loopという名前のLoopSEがありません",
                                         "no_musicという名前のBGMがありません"));
    SoundManager::PlayBGM(BGM::Table);
    SoundManager::PlayLoopSE(LoopSE::Phone_Vibration);
    Step();
    EXPECT_THAT(Started(), ElementsAre(BGM::Table, LoopSE::Phone_Vibration));
}

TEST_F(Sound, BeforeLoadingEveryNameIsUnknown) {
    CreateManager(false);
    engine::LogCapture log;
    SoundManager::PlayBGM(BGM::Table);
    SoundManager::PlaySE(SE::System_OK);
    Step();
    EXPECT_EQ(log.Count(), 2u);
    EXPECT_TRUE(Started().empty());
}

TEST_F(Sound, WithoutAManagerNothingHappensButTheStoreStillWorks) {
    bool completed = false;
    SoundManager::Loading([&] { completed = true; });
    EXPECT_FALSE(completed);
    SoundManager::PlaySE(SE::System_OK);
    SoundManager::PlayBGM(BGM::Table);
    EXPECT_FALSE(SoundManager::ReStartBGM());
    SoundManager::SetVolumeBGM(0.2f);
    SoundManager::SwitchBGM();
    EXPECT_FLOAT_EQ(SoundManager::VolumeBGM(), 0.2f);
    EXPECT_FALSE(SoundManager::IsBGMOn());
}

// Frames a fade from `from` at `rate` takes with the fixed step, in the manager's own
// single-precision arithmetic.
int FadeFrames(float from, float rate) {
    int frames = 0;
    for (float v = from; v > 0.0f; ++frames) v -= (1.0f / 60.0f) * rate;
    return frames;
}

TEST_F(Sound, ADifferentTrackFadesTheOldOneOutThenStartsAtTheStoredVolume) {
    CreateManager();
    SoundManager::PlayBGM(BGM::Table, 0.9f);
    EXPECT_THAT(Started(kMusic, kMusic), ElementsAre(BGM::Table)) << "an idle player starts at once";
    SoundManager::PlayBGM(BGM::Table, 0.9f);
    Step();
    EXPECT_THAT(Started(kMusic, kMusic), ElementsAre(BGM::Table)) << "the same track goes on";

    SoundManager::PlayBGM(BGM::Table_Event, 0.9f);
    const int expected = FadeFrames(0.5f, 0.9f);
    float last = SoundManager::BGMSource()->volume();
    int frames = 0;
    while (Started(kMusic, kMusic).size() < 2 && frames < 200) {
        Step();
        ++frames;
        if (Started(kMusic, kMusic).size() < 2) {
            EXPECT_LT(SoundManager::BGMSource()->volume(), last);
            last = SoundManager::BGMSource()->volume();
        }
    }
    EXPECT_EQ(frames, expected);  // about 0.56 s
    EXPECT_THAT(Started(kMusic, kMusic), ElementsAre(BGM::Table, BGM::Table_Event));
    EXPECT_FLOAT_EQ(Output().Events().back().volume, 0.5f) << "no fade-in";
    EXPECT_FLOAT_EQ(SoundManager::BGMSource()->volume(), 0.5f);
    Step(120);
    EXPECT_THAT(Started(kMusic, kMusic), ElementsAre(BGM::Table, BGM::Table_Event));
}

TEST_F(Sound, MusicSwitchedDuringAFadeEndsOnTheLastRequest) {
    struct Case {
        const char* what;
        std::vector<std::string> requests;  // the first starts; each later one comes 10 frames after the last
        std::string endsOn;
    };
    const Case cases[] = {
        {"switch and back", {BGM::Table, BGM::Table_Event, BGM::Table}, BGM::Table},
        {"switch asked twice", {BGM::Table, BGM::Table_Event, BGM::Table_Event}, BGM::Table_Event},
        {"back and forth", {BGM::Table, BGM::Table_Event, BGM::Table, BGM::Table_Event}, BGM::Table_Event},
    };
    for (const Case& c : cases) {
        CreateManager();
        for (const auto& name : c.requests) {
            SoundManager::PlayBGM(name, 0.9f);
            Step(10);
        }
        Step(60);
        const auto* music = SoundManager::BGMSource();
        EXPECT_TRUE(music->isPlaying()) << c.what;
        EXPECT_EQ(music->clipName(), c.endsOn) << c.what;
        EXPECT_FLOAT_EQ(music->volume(), 0.5f) << c.what;
        engine::Destroy(engine::GameObject::Find("SoundManager"));
        Step();
    }
}

TEST_F(Sound, StoppingDuringAFade) {
    CreateManager();
    // Music switched off: the fade ends, the player stops, the pending track stays silent.
    SoundManager::PlayBGM(BGM::Table);
    SoundManager::PlayBGM(BGM::Table_Event);
    Step(10);
    SoundManager::SwitchBGM();
    SoundManager::StopBGM();
    Step(60);
    EXPECT_FALSE(SoundManager::BGMSource()->isPlaying());
    EXPECT_THAT(Started(kMusic, kMusic), ElementsAre(BGM::Table));
    EXPECT_FLOAT_EQ(SoundManager::BGMSource()->volume(), 0.5f);

    // Stopped without the switch: the fade still runs out and the pending track starts.
    SoundManager::SwitchBGM();
    SoundManager::PlayBGM(BGM::Table);
    SoundManager::PlayBGM(BGM::Table_Event);
    Step(10);
    SoundManager::StopBGM();
    Step(60);
    EXPECT_EQ(SoundManager::BGMSource()->clipName(), BGM::Table_Event);
    EXPECT_TRUE(SoundManager::BGMSource()->isPlaying());

    // A track asked for while stopped mid-fade starts at the stored volume and stays.
    SoundManager::PlayBGM(BGM::Table);
    Step(10);
    SoundManager::StopBGM();
    SoundManager::PlayBGM(BGM::Table);
    Step(60);
    EXPECT_TRUE(SoundManager::BGMSource()->isPlaying());
    EXPECT_EQ(SoundManager::BGMSource()->clipName(), BGM::Table);
    EXPECT_FLOAT_EQ(SoundManager::BGMSource()->volume(), 0.5f);
}

TEST_F(Sound, ReStartPlaysTheHeldTrackFromTheStart) {
    CreateManager();
    EXPECT_FALSE(SoundManager::ReStartBGM()) << "no clip yet";
    SoundManager::PlayBGM(BGM::Table);
    SoundManager::StopBGM();
    EXPECT_FALSE(SoundManager::BGMSource()->isPlaying());
    EXPECT_TRUE(SoundManager::ReStartBGM());
    EXPECT_TRUE(SoundManager::BGMSource()->isPlaying());
    EXPECT_THAT(Started(kMusic, kMusic), ElementsAre(BGM::Table, BGM::Table));
}

TEST_F(Sound, AllStopSEStopsOnlyTheEffects) {
    CreateManager();
    SoundManager::PlayBGM(BGM::Table);
    SoundManager::PlayLoopSE(LoopSE::Phone_Vibration);
    SoundManager::PlaySE("fx1");
    SoundManager::PlaySE("fx2");
    Step();
    SoundManager::AllStopSE();
    for (const auto* source : SoundManager::SESources()) EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(SoundManager::BGMSource()->isPlaying());
    EXPECT_TRUE(SoundManager::LoopSESource()->isPlaying());
}

TEST_F(Sound, SwitchesAndVolumesSurviveARestart) {
    CreateManager();
    SoundManager::SetVolumeBGM(0.25f);
    SoundManager::SetVolumeSE(0.4f);
    EXPECT_FLOAT_EQ(SoundManager::BGMSource()->volume(), 0.25f);
    EXPECT_FLOAT_EQ(SoundManager::LoopSESource()->volume(), 0.4f);
    for (const auto* source : SoundManager::SESources()) EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    SoundManager::SwitchSound();
    SoundManager::SwitchBGM();
    Step();  // the store is written at the end of the frame

    // A new process: the store read back from its file, a new manager.
    const auto file = engine::PlayerPrefs::File();
    runtime.End();
    engine::PlayerPrefs::OpenInMemory();
    engine::PlayerPrefs::Open(file);
    testsupport::TestRuntime next;
    CreateManager();
    EXPECT_FALSE(SoundManager::IsSoundOn());
    EXPECT_FALSE(SoundManager::IsBGMOn());
    EXPECT_FLOAT_EQ(SoundManager::VolumeBGM(), 0.25f);
    EXPECT_FLOAT_EQ(SoundManager::BGMSource()->volume(), 0.25f);
    EXPECT_FLOAT_EQ(SoundManager::LoopSESource()->volume(), 0.4f);
    EXPECT_FLOAT_EQ(SoundManager::SESources().front()->volume(), 0.4f);

    SoundManager::SwitchSound();
    EXPECT_TRUE(SoundManager::IsSoundOn()) << "the switch flips back";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Settings_SwitchSound"), 1);
}

}  // namespace
