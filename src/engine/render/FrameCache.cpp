#include "engine/render/FrameCache.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

bool FrameCache::Recording::SameAs(const Recording& other) const {
    if (!(background == other.background) || commands != other.commands || indices != other.indices ||
        vertices.size() != other.vertices.size())
        return false;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& a = vertices[i];
        const Vertex& b = other.vertices[i];
        if (!(a.position == b.position) || !(a.color == b.color) || !(a.uv == b.uv)) return false;
    }
    return true;
}

void FrameCache::Recording::Clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
    background = {};
}

// Collects the frame's draw commands instead of drawing them. Quads stay quads, so the
// target keeps its fast path for upright ones.
class FrameCache::Recorder final : public Renderer {
public:
    Recorder(FrameCache& cache, Renderer& target) : cache_(cache), target_(target) { view_ = target.view(); }

    int width() const override { return target_.width(); }
    int height() const override { return target_.height(); }
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    std::optional<PixelBuffer> ReadPixels() override { return PassThrough().ReadPixels(); }

    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture) override {
        if (passThrough_) return target_.DrawTriangles(vertices, indices, texture);
        if (vertices.empty() || indices.empty()) return;
        auto& r = cache_.current_;
        Command command = Textured(Command::Kind::Triangles, texture);
        command.indexCount = static_cast<std::uint32_t>(indices.size());
        command.vertexCount = static_cast<std::uint32_t>(vertices.size());
        r.vertices.insert(r.vertices.end(), vertices.begin(), vertices.end());
        r.indices.insert(r.indices.end(), indices.begin(), indices.end());
        r.commands.push_back(command);
    }
    void DrawQuad(const Vec2 (&corners)[4], Color color, const Texture* texture, Rect uv) override {
        if (passThrough_) return target_.DrawQuad(corners, color, texture, uv);
        auto& r = cache_.current_;
        Command command = Textured(Command::Kind::Quad, texture);
        command.vertexCount = 4;
        command.color = color;
        command.rect = uv;
        for (const Vec2& corner : corners) r.vertices.push_back({corner, {}, {}});
        r.commands.push_back(command);
    }
    void PushClip(Rect rect) override {
        clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
        if (passThrough_) return target_.PushClip(rect);
        Command command;
        command.kind = Command::Kind::PushClip;
        command.rect = rect;
        cache_.current_.commands.push_back(command);
    }
    void PopClip() override {
        if (!clips_.empty()) clips_.pop_back();
        if (passThrough_) return target_.PopClip();
        Command command;
        command.kind = Command::Kind::PopClip;
        cache_.current_.commands.push_back(command);
    }
    bool ClipsAway(Rect bounds) const override {
        const Rect screen = view_;
        const Rect visible = clips_.empty() ? screen : Intersect(clips_.back(), screen);
        return bounds.xMax() <= visible.xMin() || bounds.xMin() >= visible.xMax() || bounds.yMax() <= visible.yMin() ||
               bounds.yMin() >= visible.yMax();
    }
    SDL_Renderer* sdl() const override { return const_cast<Recorder*>(this)->PassThrough().sdl(); }
    SDL_Window* window() const override { return target_.window(); }

    bool passedThrough() const { return passThrough_; }

private:
    static Rect Intersect(Rect a, Rect b) {
        const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
        const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }

    Command Textured(Command::Kind kind, const Texture* texture) const {
        const auto& r = cache_.current_;
        Command command;
        command.kind = kind;
        command.texture = texture;
        command.textureId = texture ? texture->id() : 0;
        command.textureVersion = texture ? texture->version() : 0;
        command.firstVertex = static_cast<std::uint32_t>(r.vertices.size());
        command.firstIndex = static_cast<std::uint32_t>(r.indices.size());
        return command;
    }

    // Someone draws on their own: draw what came before now, and everything after directly.
    Renderer& PassThrough() {
        if (!passThrough_) {
            target_.BeginFrame(cache_.current_.background);
            Replay(target_, cache_.current_);
            passThrough_ = true;
        }
        return target_;
    }

    FrameCache& cache_;
    Renderer& target_;
    bool passThrough_ = false;
    std::vector<Rect> clips_;
};

bool FrameCache::Draw(Renderer& target, Color clearColor, const std::function<void(Renderer&)>& drawScene) {
    current_.Clear();
    current_.background = clearColor;
    Recorder recorder(*this, target);
    drawScene(recorder);
    bool drew = true;
    if (recorder.passedThrough()) {
        holding_ = nullptr;
        ++drawn_;
    } else if (holding_ == &target && heldFrame_ == target.beganFrames() && current_.SameAs(previous_)) {
        drew = false;
        ++reused_;
    } else {
        target.BeginFrame(clearColor);
        Replay(target, current_);
        holding_ = &target;
        heldFrame_ = target.beganFrames();
        ++drawn_;
    }
    for (auto& command : current_.commands) command.texture = nullptr;
    std::swap(previous_, current_);
    return drew;
}

namespace {
// An opaque plain fill over the whole surface hides everything drawn before it.
bool HidesEverythingBelow(const std::vector<Vertex>& vertices, std::uint32_t first, Color color, Rect view) {
    if (color.A8() != 255) return false;
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (std::uint32_t i = first; i < first + 4; ++i) {
        const Vec2 p = vertices[i].position;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    const Vec2* v = &vertices[first].position;
    const bool upright = v[0].x == vertices[first + 1].position.x && vertices[first + 2].position.x == vertices[first + 3].position.x &&
                         v[0].y == vertices[first + 3].position.y && vertices[first + 1].position.y == vertices[first + 2].position.y;
    return upright && x0 <= view.xMin() && y0 <= view.yMin() && x1 >= view.xMax() && y1 >= view.yMax();
}
}  // namespace

void FrameCache::Replay(Renderer& target, const Recording& recording) {
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < recording.commands.size(); ++i) {
        const Command& c = recording.commands[i];
        if (c.kind == Command::Kind::PushClip) ++depth;
        if (c.kind == Command::Kind::PopClip) depth = std::max(0, depth - 1);
        if (c.kind == Command::Kind::Quad && !c.texture && depth == 0 &&
            HidesEverythingBelow(recording.vertices, c.firstVertex, c.color, target.view()))
            start = i;
    }
    for (std::size_t i = start; i < recording.commands.size(); ++i) {
        const Command& c = recording.commands[i];
        switch (c.kind) {
            case Command::Kind::Triangles:
                target.DrawTriangles(std::span<const Vertex>(recording.vertices.data() + c.firstVertex, c.vertexCount),
                                     std::span<const int>(recording.indices.data() + c.firstIndex, c.indexCount), c.texture);
                break;
            case Command::Kind::Quad: {
                const Vertex* v = recording.vertices.data() + c.firstVertex;
                const Vec2 corners[4] = {v[0].position, v[1].position, v[2].position, v[3].position};
                target.DrawQuad(corners, c.color, c.texture, c.rect);
                break;
            }
            case Command::Kind::PushClip: target.PushClip(c.rect); break;
            case Command::Kind::PopClip: target.PopClip(); break;
        }
    }
}

}  // namespace engine
