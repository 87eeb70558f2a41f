#include "core/sound/SoundManager.h"

#include "core/bundles/AssetBundleManager.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/loop/Time.h"

namespace {

constexpr int kPlayerCount = 2 + SoundManager::SE_SOURCE_NUM;

SoundManager::ClipSource& CustomSource() {
    static SoundManager::ClipSource source;
    return source;
}

std::optional<SoundManager::ClipList> BundleClips(const std::string& bundleName) {
    std::string error;
    AssetBundles::LoadedAssetBundle* loaded = AssetBundles::AssetBundleManager::GetLoadedAssetBundle(bundleName, error);
    if (!loaded || !error.empty() || !loaded->m_AssetBundle) return std::nullopt;
    return loaded->m_AssetBundle->LoadAllAudioClips();
}

}  // namespace

void SoundManager::Awake() {
    if (!CheckInstance()) return;  // a duplicate is on its way out and needs no players
    output_ = audio::CreateAudioOutput(kPlayerCount);
    const float bgmVolume = VolumeBGM();
    const float seVolume = VolumeSE();
    for (int index = 0; index < kPlayerCount; ++index) {
        const bool looping = index < 2;
        players_.push_back(std::make_unique<audio::AudioSource>(*output_, index, looping, index == 0 ? bgmVolume : seVolume));
        if (index >= 2) _seSourceList.push_back(players_.back().get());
    }
    _bgmSource = players_[0].get();
    _loopSeSource = players_[1].get();
}

void SoundManager::Update() {
    if (_isFadeOut) StepFadeOut();
}

// --- Clips ---

void SoundManager::SetClipSource(ClipSource source) { CustomSource() = std::move(source); }

void SoundManager::Fill(ClipMap& map, const std::string& bundleName) {
    const auto clips = CustomSource() ? CustomSource()(bundleName) : BundleClips(bundleName);
    if (!clips) return;
    for (const auto& clip : *clips)
        if (clip) map[clip->name] = clip;  // a later clip of the same name wins
}

void SoundManager::Loading(Utilities::VoidDelegate complete) {
    SoundManager* manager = Registered();
    if (!manager) return;
    Fill(manager->_bgmDic, BundleNames[0]);
    Fill(manager->_seDic, BundleNames[1]);
    Fill(manager->_loopSeDic, BundleNames[2]);
    if (complete) complete();
}

const audio::Clip* SoundManager::FindClip(const ClipMap& map, const std::string& name) {
    const auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

// --- Effects ---

void SoundManager::PlaySE(const std::string& seName, float delay) {
    SoundManager* manager = Registered();
    if (!manager || !IsSoundOn()) return;
    const audio::Clip* clip = FindClip(manager->_seDic, seName);
    if (!clip) {
        engine::Log::Warning(seName + "という名前のSEがありません");
        return;
    }
    manager->StartCoroutine(manager->PlaySERoutine(*clip, delay));
}

engine::Routine SoundManager::PlaySERoutine(audio::Clip clip, float delay) {
    co_await engine::WaitForSeconds{delay};  // a later frame even for 0
    int sameClip = 0;
    for (const audio::AudioSource* source : _seSourceList)
        if (source->isPlaying() && source->clipName() == clip->name) ++sameClip;
    if (sameClip >= MaxDupliateSESize) co_return;
    for (audio::AudioSource* source : _seSourceList) {
        if (source->isPlaying()) continue;
        source->SetClip(clip);
        source->Play();
        break;
    }
    co_await engine::WaitForNextFrame{};
}

void SoundManager::AllStopSE() {
    SoundManager* manager = Registered();
    if (!manager) return;
    for (audio::AudioSource* source : manager->_seSourceList)
        if (source->isPlaying()) source->Stop();
}

void SoundManager::PlayLoopSE(const std::string& loopSEName) {
    SoundManager* manager = Registered();
    if (!manager) return;
    const audio::Clip* clip = FindClip(manager->_loopSeDic, loopSEName);
    if (!clip) {
        engine::Log::Warning(loopSEName + "という名前のLoopSEがありません");
        return;
    }
    audio::AudioSource& source = *manager->_loopSeSource;
    if (source.isPlaying() && source.clipName() == loopSEName) return;
    source.SetClip(*clip);
    source.Play();
}

void SoundManager::StopLoopSE() {
    if (SoundManager* manager = Registered()) manager->_loopSeSource->Stop();
}

// --- Music ---

void SoundManager::PlayBGM(const std::string& bgmName, float fadeSpeedRate) {
    SoundManager* manager = Registered();
    if (!manager || !IsBGMOn()) return;
    const audio::Clip* clip = FindClip(manager->_bgmDic, bgmName);
    if (!clip) {
        engine::Log::Warning(bgmName + "という名前のBGMがありません");
        return;
    }
    audio::AudioSource& source = *manager->_bgmSource;
    if (!source.isPlaying()) {
        manager->_nextBGMName.clear();
        // A fade still running (the music was stopped meanwhile) would silence this start.
        if (manager->_isFadeOut) {
            manager->_isFadeOut = false;
            source.SetVolume(VolumeBGM());
        }
        source.SetClip(*clip);
        source.Play();
        return;
    }
    // During a fade-out the last request wins, even one for the track that is fading.
    if (source.clipName() != bgmName || manager->_isFadeOut) {
        manager->_nextBGMName = bgmName;
        FadeOutBGM(fadeSpeedRate);
    }
}

void SoundManager::FadeOutBGM(float fadeSpeedRate) {
    SoundManager* manager = Registered();
    if (!manager) return;
    manager->_bgmFadeSpeedRate = fadeSpeedRate;
    manager->_isFadeOut = true;
}

void SoundManager::StepFadeOut() {
    audio::AudioSource& source = *_bgmSource;
    const float volume = source.volume() - engine::Time::deltaTime() * _bgmFadeSpeedRate;
    source.SetVolume(volume);
    if (volume > 0.0f) return;
    source.Stop();
    source.SetVolume(VolumeBGM());
    _isFadeOut = false;
    const std::string next = std::exchange(_nextBGMName, std::string());
    if (!next.empty()) PlayBGM(next, BGM_FADE_SPEED_RATE_HIGH);
}

void SoundManager::StopBGM() {
    if (SoundManager* manager = Registered()) manager->_bgmSource->Stop();
}

bool SoundManager::ReStartBGM() {
    SoundManager* manager = Registered();
    if (!manager || !manager->_bgmSource->clip()) return false;
    manager->_bgmSource->Play();
    return true;
}

// --- Switches and volumes (the preference store) ---

bool SoundManager::IsSoundOn() { return engine::PlayerPrefs::GetInt(KeySwitchSound, 1) == 1; }
bool SoundManager::IsBGMOn() { return engine::PlayerPrefs::GetInt(KeySwitchBGM, 1) == 1; }
void SoundManager::SwitchSound() { engine::PlayerPrefs::SetInt(KeySwitchSound, IsSoundOn() ? 0 : 1); }
void SoundManager::SwitchBGM() { engine::PlayerPrefs::SetInt(KeySwitchBGM, IsBGMOn() ? 0 : 1); }

float SoundManager::VolumeBGM() { return engine::PlayerPrefs::GetFloat(KeyBGM, DefaultBGMVolume); }
float SoundManager::VolumeSE() { return engine::PlayerPrefs::GetFloat(KeySE, DefaultSEVolume); }

void SoundManager::SetVolumeBGM(float value) {
    if (SoundManager* manager = Registered()) manager->_bgmSource->SetVolume(value);
    engine::PlayerPrefs::SetFloat(KeyBGM, value);
}

void SoundManager::SetVolumeSE(float value) {
    if (SoundManager* manager = Registered()) {
        for (audio::AudioSource* source : manager->_seSourceList) source->SetVolume(value);
        manager->_loopSeSource->SetVolume(value);
    }
    engine::PlayerPrefs::SetFloat(KeySE, value);
}

// --- Read access ---

const audio::AudioSource* SoundManager::BGMSource() {
    const SoundManager* manager = Registered();
    return manager ? manager->_bgmSource : nullptr;
}

const audio::AudioSource* SoundManager::LoopSESource() {
    const SoundManager* manager = Registered();
    return manager ? manager->_loopSeSource : nullptr;
}

std::vector<const audio::AudioSource*> SoundManager::SESources() {
    const SoundManager* manager = Registered();
    if (!manager) return {};
    return {manager->_seSourceList.begin(), manager->_seSourceList.end()};
}

audio::AudioOutput* SoundManager::Output() {
    const SoundManager* manager = Registered();
    return manager ? manager->output_.get() : nullptr;
}
