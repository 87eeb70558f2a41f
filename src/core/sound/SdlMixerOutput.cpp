#include "core/sound/SdlMixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/Log.h"

namespace audio {
namespace {

class SdlMixerOutput final : public AudioOutput {
public:
    explicit SdlMixerOutput(int voices) : volumes_(std::size_t(voices), 1.0f) { Mix_AllocateChannels(voices); }

    ~SdlMixerOutput() override {
        Mix_HaltChannel(-1);
        for (auto& [key, entry] : chunks_) Mix_FreeChunk(entry.second);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(int voice, const Clip& clip, bool loop, float volume) override {
        if (!IsVoice(voice) || !clip) return;
        Mix_Chunk* chunk = ChunkOf(clip);
        if (!chunk) return;
        SetVolume(voice, volume);
        if (Mix_PlayChannel(voice, chunk, loop ? -1 : 0) < 0)
            engine::Log::Warning("Sound " + clip->name + " cannot play: " + Mix_GetError());
    }

    void Stop(int voice) override {
        if (IsVoice(voice)) Mix_HaltChannel(voice);
    }

    void SetVolume(int voice, float volume) override {
        if (!IsVoice(voice)) return;
        volumes_[std::size_t(voice)] = volume;
        Mix_Volume(voice, int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }

    bool IsPlaying(int voice) const override { return IsVoice(voice) && Mix_Playing(voice) != 0; }

private:
    bool IsVoice(int voice) const { return voice >= 0 && std::size_t(voice) < volumes_.size(); }

    Mix_Chunk* ChunkOf(const Clip& clip) {
        auto it = chunks_.find(clip.get());
        if (it != chunks_.end()) return it->second.second;
        SDL_RWops* source = SDL_RWFromConstMem(clip->bytes.data(), int(clip->bytes.size()));
        // Closed here: some mixer versions leave the source open when the bytes are too short.
        Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 0) : nullptr;
        if (source) SDL_RWclose(source);
        if (!chunk) {
            engine::Log::Warning("Sound " + clip->name + " cannot be decoded: " + Mix_GetError());
            return nullptr;
        }
        chunks_.emplace(clip.get(), std::make_pair(clip, chunk));  // the clip stays alive with its chunk
        return chunk;
    }

    std::vector<float> volumes_;
    std::map<const engine::AudioClip*, std::pair<Clip, Mix_Chunk*>> chunks_;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSdlMixerOutput(int voices, std::string* error) {
    const auto fail = [error](const std::string& why) -> std::unique_ptr<AudioOutput> {
        if (error) *error = why;
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(SDL_GetError());
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The audio layer stays up: shutting it down here waits for its device watcher
        // (up to a tenth of a second) in the middle of the start-up; SDL_Quit at the end of
        // the run takes it down.
        return fail(Mix_GetError());
    }
    return std::make_unique<SdlMixerOutput>(voices);
}

}  // namespace audio
