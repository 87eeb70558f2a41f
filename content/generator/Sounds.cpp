// The game's sounds: ten short effects, the ringing phone loop and two music loops, all
// synthesized. A clip's asset name is the name callers play it by, plus ".wav".
#include <functional>

#include "generator/Generator.h"
#include "generator/Synth.h"

namespace content {
namespace {

struct Clip {
    const char* bundle;
    const char* name;
    std::function<Track()> make;
};

Track Blip(float from, float to, float length) {
    Track track(length + 0.02f);
    track.Add({0, length * 0.45f, from, 0, 0.45f, Wave::Triangle, 0.003f, 0.03f});
    track.Add({length * 0.45f, length * 0.55f, to, 0, 0.45f, Wave::Triangle, 0.003f, 0.06f});
    return track;
}

Track KeyClick() {
    Track track(0.04f);
    track.Add({0, 0.03f, 1800, 900, 0.25f, Wave::Noise, 0.001f, 0.025f});
    track.Add({0, 0.02f, 2200, 1600, 0.2f, Wave::Sine, 0.001f, 0.015f});
    return track;
}

Track Arpeggio(const std::vector<int>& notes, float step, float tail, Wave wave) {
    Track track(step * float(notes.size()) + tail);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const bool last = i + 1 == notes.size();
        track.Add({step * float(i), last ? step + tail : step * 1.5f, Pitch(notes[i]), 0, 0.35f, wave, 0.004f, last ? tail : 0.05f});
    }
    return track;
}

Track Bell(int note, float length) {
    Track track(length);
    track.Add({0, length, Pitch(note), 0, 0.4f, Wave::Sine, 0.002f, length * 0.9f});
    track.Add({0, length * 0.6f, Pitch(note + 12), 0, 0.2f, Wave::Sine, 0.002f, length * 0.5f});
    track.Add({0, length * 0.3f, Pitch(note + 19), 0, 0.1f, Wave::Sine, 0.002f, length * 0.25f});
    return track;
}

Track Thump() {
    Track track(0.14f);
    track.Add({0, 0.12f, 220, 90, 0.7f, Wave::Sine, 0.002f, 0.09f});
    return track;
}

Track Sparkle() {
    Track track(0.32f);
    for (int i = 0; i < 4; ++i) track.Add({0.05f * i, 0.16f, Pitch(88 + i * 3), 0, 0.22f, Wave::Sine, 0.002f, 0.12f, 7});
    return track;
}

Track Cheer() {
    Track track(0.8f);
    track.Add({0, 0.7f, 900, 500, 0.2f, Wave::Noise, 0.08f, 0.4f});
    for (int note : {72, 76, 79}) track.Add({0.05f, 0.7f, Pitch(note), 0, 0.18f, Wave::Triangle, 0.02f, 0.4f, 5});
    return track;
}

Track PhoneVibration() {
    // One ring: a buzz and a pause, exactly one second, so it loops without a seam.
    Track track(1.0f);
    for (int pulse = 0; pulse < 2; ++pulse)
        track.Add({0.22f * pulse, 0.18f, 160, 0, 0.45f, Wave::Square, 0.01f, 0.02f});
    return track;
}

// Four bars of a chord progression with a bass line and a melody; notes ringing past
// the end wrap to the start, so the loop has no seam.
Track MusicLoop(const std::vector<std::vector<int>>& chords, const std::vector<int>& melody, float beat, Wave lead) {
    const int beatsPerChord = 4;
    Track track(beat * beatsPerChord * float(chords.size()));
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const float barStart = beat * beatsPerChord * float(c);
        for (int note : chords[c]) track.AddLooped({barStart, beat * beatsPerChord, Pitch(note), 0, 0.07f, Wave::Sine, 0.08f, 0.3f});
        for (int b = 0; b < beatsPerChord; ++b)
            track.AddLooped({barStart + beat * b, beat * 0.9f, Pitch(chords[c][0] - 12), 0, 0.22f, Wave::Triangle, 0.005f, 0.1f});
    }
    for (std::size_t i = 0; i < melody.size(); ++i)
        if (melody[i] > 0)
            track.AddLooped({beat * float(i), beat * 0.95f, Pitch(melody[i]), 0, 0.12f, lead, 0.01f, 0.12f, 4});
    return track;
}

Track TableMusic() {
    // I - vi - IV - V in C major, relaxed.
    return MusicLoop({{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}},
                     {76, 74, 72, 74, 72, 69, 0, 67, 69, 72, 74, 72, 71, 74, 79, 0}, 0.6f, Wave::Triangle);
}

Track EventMusic() {
    // i - VI - III - VII in A minor, brisker.
    return MusicLoop({{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}},
                     {81, 79, 76, 79, 77, 76, 72, 76, 79, 76, 72, 71, 74, 79, 83, 81}, 0.42f, Wave::Square);
}

const std::vector<Clip>& Clips() {
    static const std::vector<Clip> clips = {
        {"sounds/se", "system_ok", [] { return Blip(Pitch(81), Pitch(88), 0.16f); }},
        {"sounds/se", "system_cancel", [] { return Blip(Pitch(76), Pitch(69), 0.16f); }},
        {"sounds/se", "text_key_type", [] { return KeyClick(); }},
        {"sounds/se", "level_up", [] { return Arpeggio({72, 76, 79, 84}, 0.09f, 0.35f, Wave::Square); }},
        {"sounds/se", "chat_message", [] { return Blip(Pitch(79), Pitch(84), 0.2f); }},
        {"sounds/se", "heart_get", [] { return Sparkle(); }},
        {"sounds/se", "heart_button", [] { return Thump(); }},
        {"sounds/se", "table_product_advent", [] { return Bell(84, 0.4f); }},
        {"sounds/se", "table_product_get", [] { return Arpeggio({83, 88}, 0.07f, 0.2f, Wave::Square); }},
        {"sounds/se", "table_cheer", [] { return Cheer(); }},
        {"sounds/loopse", "phone_vibration", [] { return PhoneVibration(); }},
        {"sounds/bgm", "table", [] { return TableMusic(); }},
        {"sounds/bgm", "table_event", [] { return EventMusic(); }},
    };
    return clips;
}

}  // namespace

void GenerateSounds(GeneratorContext& context) {
    for (const auto& clip : Clips()) context.Stage(clip.bundle, std::string(clip.name) + ".wav", clip.make().EncodeWav());
}

}  // namespace content
