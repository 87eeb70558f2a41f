#pragma once
// SoundManager plays all of the game's audio: one music track at a time, one looping
// effect, and short effects by name, several at once. Its scene object is made in the
// start-up scene and must outlive scene loads (the scene set-up arranges that). Clips are
// loaded once from the sound bundles (Loading). Every operation is static and fails
// quietly: a missing sound is at most a log line.
//
//   SoundManager::PlaySE(SE::System_OK);
//   SoundManager::PlayBGM(BGM::Table, SoundManager::BGM_FADE_SPEED_RATE_HIGH);
//
// The players: index 0 the music (looping), 1 the looping effect, 2-11 the effects.
// The two switches and the two volumes live in the preference store.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "core/Utilities/VoidDelegate.h"
#include "core/sound/AudioSource.h"
#include "core/sound/SoundNames.h"
#include "engine/loop/Routine.h"

class SoundManager : public SceneSingleton<SoundManager> {
public:
    static constexpr int MaxDupliateSESize = 3;  // players on one clip at once
    static constexpr int SE_SOURCE_NUM = 10;     // effect players
    static constexpr const char* KeyBGM = "SoundVolume_BGM";
    static constexpr const char* KeySE = "SoundVolume_SE";
    static constexpr const char* KeySwitchSound = "Settings_SwitchSound";
    static constexpr const char* KeySwitchBGM = "Settings_SwitchBGM";
    static constexpr float DefaultBGMVolume = 0.5f;
    static constexpr float DefaultSEVolume = 0.8f;
    static constexpr float BGM_FADE_SPEED_RATE_HIGH = 0.9f;  // volume units per second

    // The sound bundles, in the order Loading reads them.
    static constexpr std::array<const char*, 3> BundleNames{"sounds/bgm", "sounds/se", "sounds/loopse"};

    // The clips of one sound bundle, or nothing when it is not loaded (or failed).
    using ClipList = std::vector<audio::Clip>;
    using ClipSource = std::function<std::optional<ClipList>(const std::string& bundleName)>;
    // Where Loading finds the clips; empty: the loaded content bundles.
    static void SetClipSource(ClipSource source);

    // Fills the three clip maps from "sounds/bgm", "sounds/se" and "sounds/loopse" (a
    // bundle that is not loaded is skipped), then calls complete. Without a sound manager
    // it returns at once and complete is not called.
    static void Loading(Utilities::VoidDelegate complete);

    // A one-shot effect, started on a later frame (after delay seconds). The sound switch
    // counts when asked. Dropped when three players already play that clip or none is idle.
    static void PlaySE(const std::string& seName, float delay = 0.0f);
    // Stops every effect player (not the music, not the looping effect).
    static void AllStopSE();
    // Ignores the sound switch; the clip already looping goes on untouched.
    static void PlayLoopSE(const std::string& loopSEName);
    static void StopLoopSE();
    // Starts the music. While a different track plays it fades that one out at
    // fadeSpeedRate first and then starts this one at the stored volume, without fade-in.
    // While a fade-out runs, the latest request is the one that starts.
    static void PlayBGM(const std::string& bgmName, float fadeSpeedRate = BGM_FADE_SPEED_RATE_HIGH);
    static void FadeOutBGM(float fadeSpeedRate);
    // Stops the music player; its clip stays, and a running fade still ends as planned.
    static void StopBGM();
    // Plays the music player's clip from the start; false when it holds none.
    static bool ReStartBGM();

    static bool IsSoundOn();
    static bool IsBGMOn();
    // Flip the stored switches; nothing playing changes by itself.
    static void SwitchSound();
    static void SwitchBGM();
    static float VolumeBGM();
    // Stored, and applied to the music player.
    static void SetVolumeBGM(float value);
    static float VolumeSE();
    // Stored, and applied to the effect players and the looping-effect player.
    static void SetVolumeSE(float value);

    // The players, for the settings screen and tests; nullptr without a manager.
    static const audio::AudioSource* BGMSource();
    static const audio::AudioSource* LoopSESource();
    static std::vector<const audio::AudioSource*> SESources();
    // The output the players play on; nullptr without a manager.
    static audio::AudioOutput* Output();

protected:
    void Awake() override;
    void Update() override;

private:
    using ClipMap = std::map<std::string, audio::Clip>;
    static void Fill(ClipMap& map, const std::string& bundleName);
    static const audio::Clip* FindClip(const ClipMap& map, const std::string& name);
    engine::Routine PlaySERoutine(audio::Clip clip, float delay);
    void StepFadeOut();

    float _bgmFadeSpeedRate = BGM_FADE_SPEED_RATE_HIGH;
    std::string _nextBGMName;
    bool _isFadeOut = false;
    std::unique_ptr<audio::AudioOutput> output_;
    std::vector<std::unique_ptr<audio::AudioSource>> players_;  // the 12 players, in creation order
    audio::AudioSource* _bgmSource = nullptr;
    std::vector<audio::AudioSource*> _seSourceList;
    audio::AudioSource* _loopSeSource = nullptr;
    ClipMap _bgmDic;
    ClipMap _seDic;
    ClipMap _loopSeDic;
};
