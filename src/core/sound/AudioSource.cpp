#include "core/sound/AudioSource.h"

#include <algorithm>

namespace audio {

const std::string& AudioSource::clipName() const {
    static const std::string none;
    return clip_ ? clip_->name : none;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    output_->SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    if (clip_) output_->Play(voice_, clip_, loop_, volume_);
}

void AudioSource::Stop() { output_->Stop(voice_); }

}  // namespace audio
