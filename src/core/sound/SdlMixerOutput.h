#pragma once
// The SDL2_mixer device: one mixer channel per voice; clips are decoded from their WAV
// bytes on first play and kept.
#include <memory>
#include <string>

#include "core/sound/AudioOutput.h"

namespace audio {

// Nothing, with *error set, when no audio device opens.
std::unique_ptr<AudioOutput> OpenSdlMixerOutput(int voices, std::string* error = nullptr);

}  // namespace audio
