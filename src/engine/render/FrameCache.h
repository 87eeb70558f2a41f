#pragma once
// Draws a frame only when it differs from the one the target already holds: the frame is
// recorded as a list of draw commands first; when the list (and the clear colour) matches
// the last frame drawn into the same target, and nothing else has begun a frame there
// since, the target still shows it and nothing is drawn. A still screen then costs the
// recording and one comparison.
// On a target that knows which pixels each draw reaches, a draw that later opaque drawing
// hides is skipped, one it hides in part is held to the part that shows, and a frame that
// moved only in places redraws only those: the draws
// that are not in both frames, in the same order, mark the pixels that can differ (every
// other pixel sees the same draws in the same order), and only the draws over those
// pixels are replayed, held to them.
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
    // Each frame is also drawn into witness in full, every command as recorded: what the
    // target shows must match it pixel for pixel (for tests). nullptr stops it.
    void SetWitness(Renderer* witness) { witness_ = witness; }

    // Frames left as they were, frames drawn (in full or in part), those drawn in part,
    // and the pixels drawn, for tests and benchmarks.
    std::uint64_t reusedFrames() const { return reused_; }
    std::uint64_t drawnFrames() const { return drawn_; }
    std::uint64_t partlyDrawnFrames() const { return partly_; }
    std::uint64_t drawnPixels() const { return drawnPixels_; }
    // Of the last frame recorded: draws, and those hidden under opaque drawing.
    std::size_t lastDraws() const { return lastDraws_; }
    std::size_t lastHidden() const { return lastHidden_; }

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

    // Where each command of a recording lands on the target, and which draws show.
    struct Plan {
        std::vector<PixelBox> touched;    // per command, what shows of it; empty for clips and hidden draws
        std::vector<PixelBox> clip;       // the clip each draw is held to
        std::vector<std::uint64_t> keys;  // per command: what it draws, and where
        std::vector<std::uint8_t> shown;
        std::vector<int> partOf;          // per command: its part in parts, or -1 when all of it shows
        std::vector<PixelRegion> parts;   // what shows of the draws later opaque drawing covers in part
        bool valid = false;
    };
    static void MakePlan(const Renderer& target, const Recording& recording, Plan& plan);
    // The pixels that can differ between two planned frames.
    static PixelRegion Damage(const Recording& before, const Plan& planBefore, const Recording& now, const Plan& planNow);
    static bool SameDraw(const Recording& a, const Plan& pa, std::size_t i, const Recording& b, const Plan& pb,
                         std::size_t j);
    static void Replay(Renderer& target, const Recording& recording, const Plan* plan, const PixelRegion* within);

    Recording current_;
    Recording previous_;
    Plan plan_;
    Plan previousPlan_;
    const Renderer* holding_ = nullptr;   // the target that shows previous_
    Renderer* witness_ = nullptr;
    std::uint64_t heldFrame_ = 0;         // its beganFrames() right after drawing it
    std::uint64_t reused_ = 0;
    std::uint64_t drawn_ = 0;
    std::uint64_t partly_ = 0;
    std::uint64_t drawnPixels_ = 0;
    std::size_t lastDraws_ = 0;
    std::size_t lastHidden_ = 0;
};

}  // namespace engine
