#pragma once
// A silent output that records every start, stop and volume change. A voice counts as
// playing from its start until the clip's length has passed on the frame clock (real
// time, simulated under a fixed step); a looping clip plays until stopped. Headless runs
// use it, and tests read what was played.
#include <cstdint>
#include <string>
#include <vector>

#include "core/sound/AudioOutput.h"

namespace audio {

class RecordingAudioOutput final : public AudioOutput {
public:
    enum class Kind { Play, Stop, Volume };
    struct Event {
        Kind kind;
        int voice;
        std::string clip;  // the voice's clip ("" when it has none)
        float volume;
        bool loop;
        std::int64_t frame;  // engine::Time::frameCount() when it happened
    };

    explicit RecordingAudioOutput(int voices) : voices_(std::size_t(voices > 0 ? voices : 0)) {}

    void Play(int voice, const Clip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

    const std::vector<Event>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    // The clip a voice holds from its last start, and its current volume.
    std::string ClipOf(int voice) const;
    float VolumeOf(int voice) const;

private:
    struct Voice {
        Clip clip;
        bool loop = false;
        bool started = false;
        double startedAt = 0.0;
        double length = 0.0;
        float volume = 1.0f;
    };
    Voice* Find(int voice);
    const Voice* Find(int voice) const;
    void Record(Kind kind, int voice);

    std::vector<Voice> voices_;
    std::vector<Event> events_;
};

}  // namespace audio
