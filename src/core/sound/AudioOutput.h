#pragma once
// Where the sound players' voices go: the SDL2_mixer device, or a silent recording output
// for headless runs and tests. Voices are numbered from 0; a voice plays one clip at a time.
//
// Which output a SoundManager gets (CreateAudioOutput): the setting "audio.output" decides
// when it is "sdl" or "silent"; otherwise a window run opens the SDL device (silent, with a
// log line, when none opens) and a headless run stays silent. Tests install their own
// factory with SetAudioOutputFactory.
#include <functional>
#include <memory>

#include "engine/bundles/AssetBundle.h"

namespace audio {

using Clip = std::shared_ptr<const engine::AudioClip>;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts clip from its beginning on voice, replacing whatever the voice played.
    virtual void Play(int voice, const Clip& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    // 0..1; applies to the sound now playing and to later ones.
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
};

using AudioOutputFactory = std::function<std::unique_ptr<AudioOutput>(int voices)>;

std::unique_ptr<AudioOutput> CreateAudioOutput(int voices);
// An empty factory goes back to the choice above.
void SetAudioOutputFactory(AudioOutputFactory factory);

}  // namespace audio
