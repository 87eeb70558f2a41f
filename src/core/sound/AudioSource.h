#pragma once
// One sound player: a clip, a volume and a loop flag, playing on one voice of the output.
#include <string>

#include "core/sound/AudioOutput.h"

namespace audio {

class AudioSource {
public:
    AudioSource(AudioOutput& output, int voice, bool loop, float volume)
        : output_(&output), voice_(voice), loop_(loop), volume_(volume) {}

    const Clip& clip() const { return clip_; }
    // The name of the clip it holds; "" without one.
    const std::string& clipName() const;
    void SetClip(Clip clip) { clip_ = std::move(clip); }
    bool loop() const { return loop_; }
    float volume() const { return volume_; }
    void SetVolume(float volume);

    // Starts the clip from the beginning; nothing without a clip.
    void Play();
    void Stop();
    bool isPlaying() const { return output_->IsPlaying(voice_); }

private:
    AudioOutput* output_;
    int voice_;
    bool loop_;
    float volume_;
    Clip clip_;
};

}  // namespace audio
