#pragma once
// Tiny deterministic synthesis for the placeholder sounds: notes with envelopes mixed
// into a mono buffer, written as 16-bit PCM WAV.
#include <cstdint>
#include <string>
#include <vector>

namespace content {

inline constexpr int kSampleRate = 22050;

enum class Wave { Sine, Square, Triangle, Noise };

struct Note {
    float start = 0;        // seconds
    float length = 0.1f;    // seconds
    float frequency = 440;  // Hz at the start
    float endFrequency = 0; // Hz at the end (0 = same as the start)
    float volume = 0.5f;
    Wave wave = Wave::Sine;
    float attack = 0.005f;  // seconds
    float release = 0.05f;  // seconds of fade at the end
    float vibrato = 0;      // Hz of a gentle pitch wobble
};

class Track {
public:
    explicit Track(float seconds);
    void Add(const Note& note);
    // Wraps notes that run past the end back to the start, so the track loops seamlessly.
    void AddLooped(const Note& note);
    std::string EncodeWav() const;
    std::size_t samples() const { return mix_.size(); }

private:
    void Render(const Note& note, bool wrap);
    std::vector<float> mix_;
};

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
float Pitch(int midiNote);

}  // namespace content
