#pragma once
// SDL's own software renderer as a backend, kept to measure the compositor against.
// Engine-internal: callers use engine/render/Renderer.h.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine::detail {

// Shared code: reference-space triangles into an SDL_Renderer, GPU copies of textures.
class SdlRenderer : public Renderer {
public:
    SdlRenderer(SDL_Renderer* renderer, int width, int height, Rect view = SurfaceLayout{}.view());
    ~SdlRenderer() override;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                       const Texture* texture) override;
    // Upright rectangles take SDL's rectangle paths, far quicker than triangles in software.
    void DrawQuad(const Vec2 (&corners)[4], Color color, const Texture* texture, Rect uv) override;
    void PushClip(Rect rect) override;
    void PopClip() override;
    SDL_Renderer* sdl() const override { return renderer_; }

    // Drops the GPU copy of a texture that is being freed.
    void Forget(std::uint64_t textureId);

protected:
    SDL_Texture* Upload(const Texture& texture);
    SDL_FRect ToPixels(Rect rect) const;
    void ApplyClip();
    void ReleaseTextures();

    SDL_Renderer* renderer_;
    int width_;
    int height_;
    std::vector<SDL_FRect> clips_;
    std::vector<SDL_Vertex> scratch_;

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
    };
    std::unordered_map<std::uint64_t, Uploaded> uploaded_;
};

// SDL's own software renderer on a surface: what the headless surface was before pixman,
// kept to measure against.
class SoftwareRenderer final : public SdlRenderer {
public:
    static std::unique_ptr<SoftwareRenderer> Create(int width, int height);
    ~SoftwareRenderer() override;
    void BeginFrame(Color clearColor) override;
    void EndFrame() override;
    std::optional<PixelBuffer> ReadPixels() override;

private:
    SoftwareRenderer(SDL_Surface* surface, SDL_Renderer* renderer);
    SDL_Surface* surface_;
};

void ForgetTexture(std::uint64_t textureId);
std::unique_ptr<Renderer> CreateSdlSoftwareRenderer(int width = 1080, int height = 1920);

}  // namespace engine::detail
