/*
 * Builds silent WAV files in memory, so the sound tests need no file on disk. Wav writes the
 * header and the zero samples, and Clip hands those bytes over under a name as a shared, read-only
 * clip.
 */
#pragma once
// Clips for the sound tests: silent 16-bit mono WAV bytes of an exact length.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/bundles/AssetBundle.h"

namespace soundtest {

inline std::string Wav(double seconds, int sampleRate = 22050) {
    // Adding 0.5 before the cast rounds to the nearest sample: 0.0001 s is 2.205 samples, stored
    // as 2.
    const auto samples = static_cast<std::uint32_t>(seconds * sampleRate + 0.5);
    const std::uint32_t dataSize = samples * 2;
    std::string out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&](std::uint16_t v) {
        out += char(v & 0xFF);
        out += char(v >> 8);
    };
    out += "RIFF";
    // The 44-byte header less the 8 bytes that end with this size gives 36.
    u32(36 + dataSize);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(std::uint32_t(sampleRate));
    u32(std::uint32_t(sampleRate) * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(dataSize);
    out.append(dataSize, '\0');
    return out;
}

inline std::shared_ptr<const engine::AudioClip> Clip(std::string name, double seconds) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{std::move(name), Wav(seconds)});
}

}  // namespace soundtest
