#pragma once
// Draws a frame only when it differs from the one the target already holds: the frame is
// recorded as a list of draw commands first; when the list (and the clear colour) matches
// the last frame drawn into the same target, and nothing else has begun a frame there
// since, the target still shows it and nothing is drawn. A still screen then costs the
// recording and one comparison; a moving one pays for the drawing as before.
// A graphic that asks for the SDL renderer while drawing gets everything recorded so far
// drawn at once, and that frame is never taken as unchanged.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class FrameCache {
public:
    // Answers whether target got new pixels (false: it already showed this frame).
    bool Draw(Renderer& target, Color clearColor, const std::function<void(Renderer&)>& drawScene);
    // The next Draw draws whatever it records (the target's pixels were lost).
    void Invalidate() { holding_ = nullptr; }

    // Frames left as they were, and frames drawn, for tests and benchmarks.
    std::uint64_t reusedFrames() const { return reused_; }
    std::uint64_t drawnFrames() const { return drawn_; }

private:
    struct Command {
        enum class Kind : std::uint8_t { Triangles, Quad, PushClip, PopClip } kind = Kind::Triangles;
        std::uint64_t textureId = 0;
        std::uint64_t textureVersion = 0;
        const Texture* texture = nullptr;   // valid only during the frame that recorded it
        std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        Color color;                         // of a quad
        Rect rect;                           // a quad's uv, or the clip
        bool operator==(const Command& o) const {
            return kind == o.kind && textureId == o.textureId && textureVersion == o.textureVersion &&
                   firstVertex == o.firstVertex && vertexCount == o.vertexCount && firstIndex == o.firstIndex &&
                   indexCount == o.indexCount && color == o.color && rect == o.rect;
        }
    };
    struct Recording {
        std::vector<Command> commands;
        std::vector<Vertex> vertices;   // a quad keeps its four corners as positions
        std::vector<int> indices;
        Color background;
        bool SameAs(const Recording& other) const;
        void Clear();
    };
    class Recorder;
    friend class Recorder;

    static void Replay(Renderer& target, const Recording& recording);

    Recording current_;
    Recording previous_;
    const Renderer* holding_ = nullptr;   // the target that shows previous_
    std::uint64_t heldFrame_ = 0;         // its beganFrames() right after drawing it
    std::uint64_t reused_ = 0;
    std::uint64_t drawn_ = 0;
};

}  // namespace engine
