#include "core/sound/RecordingAudioOutput.h"

#include "core/sound/WavInfo.h"
#include "engine/loop/Time.h"

namespace audio {
namespace {

double Now() { return engine::Time::realtimeSinceStartupAsDouble(); }

}  // namespace

RecordingAudioOutput::Voice* RecordingAudioOutput::Find(int voice) {
    return voice >= 0 && std::size_t(voice) < voices_.size() ? &voices_[std::size_t(voice)] : nullptr;
}

const RecordingAudioOutput::Voice* RecordingAudioOutput::Find(int voice) const {
    return voice >= 0 && std::size_t(voice) < voices_.size() ? &voices_[std::size_t(voice)] : nullptr;
}

void RecordingAudioOutput::Record(Kind kind, int voice) {
    const Voice* v = Find(voice);
    events_.push_back({kind, voice, v && v->clip ? v->clip->name : "", v ? v->volume : 0.0f, v && v->loop,
                       engine::Time::frameCount()});
}

void RecordingAudioOutput::Play(int voice, const Clip& clip, bool loop, float volume) {
    Voice* v = Find(voice);
    if (!v || !clip) return;
    *v = Voice{clip, loop, true, Now(), WavDurationSeconds(clip->bytes).value_or(0.0), volume};
    Record(Kind::Play, voice);
}

void RecordingAudioOutput::Stop(int voice) {
    Voice* v = Find(voice);
    if (!v) return;
    v->started = false;
    Record(Kind::Stop, voice);
}

void RecordingAudioOutput::SetVolume(int voice, float volume) {
    Voice* v = Find(voice);
    if (!v) return;
    v->volume = volume;
    Record(Kind::Volume, voice);
}

bool RecordingAudioOutput::IsPlaying(int voice) const {
    const Voice* v = Find(voice);
    if (!v || !v->started) return false;
    return v->loop || Now() - v->startedAt < v->length;
}

std::string RecordingAudioOutput::ClipOf(int voice) const {
    const Voice* v = Find(voice);
    return v && v->clip ? v->clip->name : "";
}

float RecordingAudioOutput::VolumeOf(int voice) const {
    const Voice* v = Find(voice);
    return v ? v->volume : 0.0f;
}

}  // namespace audio
