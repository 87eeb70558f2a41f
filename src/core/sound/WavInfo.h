#pragma once
// The playing time of a RIFF/WAVE clip, read from its header (PCM and any other format
// that states its average byte rate).
#include <optional>
#include <string_view>

namespace audio {

// Seconds of sound in the data chunk; nothing when the bytes are no readable WAV.
std::optional<double> WavDurationSeconds(std::string_view bytes);

}  // namespace audio
