#include "engine/widgets/FrameCache.h"

#include <SDL.h>

#include <cstring>

#include "engine/loop/FrameHooks.h"
#include "engine/render/Texture.h"

namespace engine {

bool FrameCache::Recording::SameAs(const Recording& other) const {
    if (!cacheable || !other.cacheable || background != other.background || commands != other.commands ||
        indices != other.indices || vertices.size() != other.vertices.size())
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
    background = 0;
    cacheable = true;
}

// Collects the frame's draw commands instead of drawing them.
class FrameCache::Recorder final : public Renderer {
public:
    Recorder(FrameCache& cache, Renderer& target) : cache_(cache), target_(target) {}

    int width() const override { return target_.width(); }
    int height() const override { return target_.height(); }
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    std::optional<PixelBuffer> ReadPixels() override { return PassThrough().ReadPixels(); }

    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture) override {
        if (passThrough_) return target_.DrawTriangles(vertices, indices, texture);
        if (vertices.empty() || indices.empty()) return;
        auto& r = cache_.current_;
        Command command;
        command.kind = Command::Kind::Triangles;
        command.texture = texture;
        command.textureId = texture ? texture->id() : 0;
        command.textureVersion = texture ? texture->version() : 0;
        command.firstVertex = static_cast<std::uint32_t>(r.vertices.size());
        command.vertexCount = static_cast<std::uint32_t>(vertices.size());
        command.firstIndex = static_cast<std::uint32_t>(r.indices.size());
        command.indexCount = static_cast<std::uint32_t>(indices.size());
        r.vertices.insert(r.vertices.end(), vertices.begin(), vertices.end());
        r.indices.insert(r.indices.end(), indices.begin(), indices.end());
        r.commands.push_back(command);
    }
    void PushClip(Rect rect) override {
        if (passThrough_) return target_.PushClip(rect);
        Command command;
        command.kind = Command::Kind::PushClip;
        command.clip = rect;
        cache_.current_.commands.push_back(command);
    }
    void PopClip() override {
        if (passThrough_) return target_.PopClip();
        Command command;
        command.kind = Command::Kind::PopClip;
        cache_.current_.commands.push_back(command);
    }
    SDL_Renderer* sdl() const override { return const_cast<Recorder*>(this)->PassThrough().sdl(); }
    SDL_Window* window() const override { return target_.window(); }

    bool passedThrough() const { return passThrough_; }

private:
    // Someone draws on their own: draw what came before now, and everything after directly.
    Renderer& PassThrough() {
        if (!passThrough_) {
            cache_.Replay(target_, cache_.current_, 0);
            cache_.current_.cacheable = false;
            passThrough_ = true;
        }
        return target_;
    }

    FrameCache& cache_;
    Renderer& target_;
    bool passThrough_ = false;
};

FrameCache& FrameCache::Shared() {
    static FrameCache cache;
    return cache;
}

void FrameCache::Reset() {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    frameHoldsPrevious_ = false;
    frameOwner_ = nullptr;
    previous_.Clear();
    previous_.cacheable = false;
    reused_ = 0;
}

void FrameCache::Draw(Renderer& target, const std::function<void(Renderer&)>& drawScene) {
    SDL_Renderer* sdl = target.sdl();
    if (target.window() || !sdl) {
        drawScene(target);
        return;
    }
    if (!hooked_) {
        hooked_ = true;
        // Textures die with their renderer; drop the kept frame before that.
        FrameHooks::SetNamed("widgets.frame-cache", FramePhase::RuntimeEnd, [] { FrameCache::Shared().Reset(); });
    }
    if (frameOwner_ != sdl) {
        frame_ = nullptr;   // belonged to a renderer that is gone
        frameHoldsPrevious_ = false;
        frameOwner_ = sdl;
        previous_.cacheable = false;
    }
    current_.Clear();
    // What the frame was cleared to is part of what it shows.
    SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(sdl, &corner, SDL_PIXELFORMAT_ARGB8888, &current_.background, 4);
    Recorder recorder(*this, target);
    drawScene(recorder);
    const bool same = !recorder.passedThrough() && current_.SameAs(previous_);
    if (same && frameHoldsPrevious_ && Blit(target)) {
        ++reused_;
    } else {
        if (!recorder.passedThrough()) Replay(target, current_, 0);
        // A frame is kept once it has been drawn twice alike, so moving screens pay nothing.
        frameHoldsPrevious_ = same && Capture(target);
    }
    for (auto& command : current_.commands) command.texture = nullptr;
    std::swap(previous_, current_);
}

void FrameCache::Replay(Renderer& target, const Recording& recording, std::size_t from) {
    for (std::size_t i = from; i < recording.commands.size(); ++i) {
        const Command& c = recording.commands[i];
        switch (c.kind) {
            case Command::Kind::Triangles:
                target.DrawTriangles(std::span<const Vertex>(recording.vertices.data() + c.firstVertex, c.vertexCount),
                                     std::span<const int>(recording.indices.data() + c.firstIndex, c.indexCount), c.texture);
                break;
            case Command::Kind::PushClip: target.PushClip(c.clip); break;
            case Command::Kind::PopClip: target.PopClip(); break;
        }
    }
}

bool FrameCache::Capture(Renderer& target) {
    SDL_Renderer* sdl = target.sdl();
    const int w = target.width(), h = target.height();
    if (!frame_) {
        frame_ = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!frame_) return false;
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(frame_, nullptr, &pixels, &pitch) != 0) return false;
    const bool read = SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
    SDL_UnlockTexture(frame_);
    if (!read) {
        SDL_DestroyTexture(frame_);
        frame_ = nullptr;
    }
    return read;
}

bool FrameCache::Blit(Renderer& target) {
    SDL_Renderer* sdl = target.sdl();
    SDL_RenderSetClipRect(sdl, nullptr);
    return SDL_RenderCopy(sdl, frame_, nullptr, nullptr) == 0;
}

}  // namespace engine
