#include "generator/Synth.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

void PutLE(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xff);
}

}  // namespace

float Pitch(int midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f); }

Track::Track(float seconds) : mix_(std::size_t(std::lround(seconds * kSampleRate)), 0.0f) {}

void Track::Add(const Note& note) { Render(note, false); }
void Track::AddLooped(const Note& note) { Render(note, true); }

void Track::Render(const Note& note, bool wrap) {
    const long first = std::lround(note.start * kSampleRate);
    const long count = std::lround(note.length * kSampleRate);
    const float endFrequency = note.endFrequency > 0 ? note.endFrequency : note.frequency;
    float phase = 0.0f;
    std::uint32_t noise = 0x9e3779b9u;  // fixed seed: the same bytes on every run
    for (long i = 0; i < count; ++i) {
        long index = first + i;
        if (index >= long(mix_.size())) {
            if (!wrap) break;
            index %= long(mix_.size());
        }
        const float t = float(i) / kSampleRate;
        const float progress = count > 1 ? float(i) / float(count - 1) : 0.0f;
        float frequency = note.frequency + (endFrequency - note.frequency) * progress;
        if (note.vibrato > 0) frequency *= 1.0f + 0.01f * std::sin(kTwoPi * note.vibrato * t);
        phase += frequency / kSampleRate;
        phase -= std::floor(phase);
        float value = 0.0f;
        switch (note.wave) {
            case Wave::Sine: value = std::sin(kTwoPi * phase); break;
            case Wave::Square: value = phase < 0.5f ? 0.6f : -0.6f; break;
            case Wave::Triangle: value = 4.0f * std::fabs(phase - 0.5f) - 1.0f; break;
            case Wave::Noise:
                noise = noise * 1664525u + 1013904223u;
                value = float(noise >> 8) / float(1u << 24) * 2.0f - 1.0f;
                break;
        }
        const float remaining = note.length - t;
        float envelope = 1.0f;
        if (note.attack > 0 && t < note.attack) envelope = t / note.attack;
        if (note.release > 0 && remaining < note.release) envelope = std::min(envelope, std::max(0.0f, remaining / note.release));
        mix_[std::size_t(index)] += value * envelope * note.volume;
    }
}

std::string Track::EncodeWav() const {
    std::string pcm;
    pcm.reserve(mix_.size() * 2);
    for (float sample : mix_) {
        const auto value = std::int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32000.0f));
        PutLE(pcm, std::uint16_t(value), 2);
    }
    std::string out = "RIFF";
    PutLE(out, std::uint32_t(36 + pcm.size()), 4);
    out += "WAVEfmt ";
    PutLE(out, 16, 4);                // format chunk size
    PutLE(out, 1, 2);                 // PCM
    PutLE(out, 1, 2);                 // mono
    PutLE(out, kSampleRate, 4);
    PutLE(out, kSampleRate * 2, 4);   // bytes per second
    PutLE(out, 2, 2);                 // block align
    PutLE(out, 16, 2);                // bits per sample
    out += "data";
    PutLE(out, std::uint32_t(pcm.size()), 4);
    return out + pcm;
}

}  // namespace content
