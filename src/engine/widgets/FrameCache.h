#pragma once
// Reuses the last drawn frame when a headless (software) frame would draw exactly the
// same: the scene is drawn into a list of draw commands first; when the list (and the
// cleared background) matches the previous frame's, the pixels kept from that frame are
// copied instead of drawing every triangle again. A screen that stands still then costs
// one copy per frame; one that moves pays only for recording and comparing the list.
// Window renderers always draw. A graphic that asks for the SDL renderer while drawing
// gets everything recorded so far drawn at once, and that frame is not kept.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Texture;

namespace engine {

class FrameCache {
public:
    static FrameCache& Shared();

    void Draw(Renderer& target, const std::function<void(Renderer&)>& drawScene);
    // Forgets the kept frame (the renderer is going away).
    void Reset();

    // Frames answered from the kept pixels since the last Reset, for tests and benchmarks.
    std::uint64_t reusedFrames() const { return reused_; }

private:
    struct Command {
        enum class Kind : std::uint8_t { Triangles, PushClip, PopClip } kind = Kind::Triangles;
        std::uint64_t textureId = 0;
        std::uint64_t textureVersion = 0;
        const Texture* texture = nullptr;   // valid only during the frame that recorded it
        std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        Rect clip;
        bool operator==(const Command& o) const {
            return kind == o.kind && textureId == o.textureId && textureVersion == o.textureVersion &&
                   firstVertex == o.firstVertex && vertexCount == o.vertexCount && firstIndex == o.firstIndex &&
                   indexCount == o.indexCount && clip == o.clip;
        }
    };
    struct Recording {
        std::vector<Command> commands;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::uint32_t background = 0;
        bool cacheable = true;
        bool SameAs(const Recording& other) const;
        void Clear();
    };
    class Recorder;
    friend class Recorder;

    void Replay(Renderer& target, const Recording& recording, std::size_t from);
    bool Capture(Renderer& target);
    bool Blit(Renderer& target);

    Recording current_;
    Recording previous_;
    SDL_Texture* frame_ = nullptr;
    bool frameHoldsPrevious_ = false;   // frame_ shows what previous_ draws
    void* frameOwner_ = nullptr;
    std::uint64_t reused_ = 0;
    bool hooked_ = false;
};

}  // namespace engine
