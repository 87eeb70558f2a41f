#include "core/sound/AudioOutput.h"

#include "core/sound/RecordingAudioOutput.h"
#include "core/sound/SdlMixerOutput.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/loop/Runtime.h"

namespace audio {
namespace {

AudioOutputFactory& Factory() {
    static AudioOutputFactory factory;
    return factory;
}

bool IsWindowRun() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    return runtime && runtime->options().display == engine::RuntimeOptions::Display::Window;
}

}  // namespace

std::unique_ptr<AudioOutput> CreateAudioOutput(int voices) {
    if (Factory()) return Factory()(voices);
    const std::string choice = engine::Settings::Get("audio.output", "");
    if (!choice.empty() && choice != "sdl" && choice != "silent")
        engine::Log::Warning("audio.output: unknown value \"" + choice +
                             "\" (sdl or silent), taken as the default: sound in a window, silent headless");
    const bool wantDevice = choice == "sdl" || (choice != "silent" && IsWindowRun());
    if (wantDevice) {
        std::string error;
        if (auto device = OpenSdlMixerOutput(voices, &error)) return device;
        engine::Log::Warning("No audio device (" + error + "); the game runs silent");
    }
    return std::make_unique<RecordingAudioOutput>(voices);
}

void SetAudioOutputFactory(AudioOutputFactory factory) { Factory() = std::move(factory); }

}  // namespace audio
