#pragma once
// The headless backend: a 1080 x 1920 surface composited with pixman, in premultiplied
// a8r8g8b8 (pixman's native format, where its SIMD paths are). Engine-internal: callers
// use engine/render/Renderer.h.
//
// Upright quads are composited straight from the picture with an affine scale and
// bilinear filtering; any other triangles go through an antialiased coverage mask.
// Pictures are converted once per texture version: opaque ones as x8r8g8b8 (so blending
// drops to plain copies), white ones (rendered text) as a8 coverage tinted at draw time.
#include <pixman.h>

#include <cstdint>
#include <list>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/Coverage.h"
#include "engine/render/Renderer.h"

namespace engine::detail {

class PixmanRenderer final : public Renderer {
public:
    static std::unique_ptr<PixmanRenderer> Create(int width, int height);
    ~PixmanRenderer() override;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void BeginFrame(Color clearColor) override;
    void EndFrame() override {}
    std::optional<PixelBuffer> ReadPixels() override;
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                       const Texture* texture) override;
    void DrawQuad(const Vec2 (&corners)[4], Color color, const Texture* texture, Rect uv) override;
    void PushClip(Rect rect) override;
    void PopClip() override;
    bool ClipsAway(Rect bounds) const override;
    SDL_Renderer* sdl() const override { return nullptr; }

    // Drops the converted copy of a texture that is being freed.
    void Forget(std::uint64_t textureId);

    // Integer pixel rectangle, y down.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };

private:
    PixmanRenderer(pixman_image_t* target, int width, int height);

    struct Picture {
        pixman_image_t* image = nullptr;   // a8r8g8b8 / x8r8g8b8, or a8 when white
        std::uint64_t version = 0;
        bool white = false;                // every visible pixel is white: tint at draw time
        bool solid = false;                // white and opaque: drawn as a plain fill of the tint
    };
    const Picture* Convert(const Texture& texture);
    // The texture multiplied by a colour (pictures tinted other than white or grey-free).
    pixman_image_t* Tinted(const Texture& texture, const Picture& picture, Color tint);
    // src/mask sampling: maps target pixels to picture pixels.
    struct Sampling {
        double m[2][3];   // picture = m * (x, y, 1)
    };
    void CompositePicture(const Picture& picture, const Texture& texture, Color tint, const Sampling& sampling,
                          const Box& box, pixman_image_t* coverage);
    struct Triangle {
        Vec2 a, b, c;
    };
    void FillTriangles(std::span<const Triangle> triangles, const Box& bounds, Color color,
                       const Texture* texture, const Sampling* sampling);
    Vec2 ToPixels(Vec2 reference) const;
    Box Clipped(Box box) const;

    pixman_image_t* target_;
    int width_;
    int height_;
    std::vector<Box> clips_;
    std::unordered_map<std::uint64_t, Picture> pictures_;
    struct TintKey {
        std::uint64_t id, version;
        std::uint32_t rgba;
        bool operator==(const TintKey&) const = default;
    };
    struct TintKeyHash {
        std::size_t operator()(const TintKey& k) const { return std::hash<std::uint64_t>()(k.id * 1000003u ^ k.version * 31u ^ k.rgba); }
    };
    struct TintEntry {
        pixman_image_t* image;
        std::size_t bytes;
        std::list<TintKey>::iterator position;
    };
    std::unordered_map<TintKey, TintEntry, TintKeyHash> tinted_;
    std::list<TintKey> tintOrder_;   // most recently used first
    std::size_t tintBytes_ = 0;
    std::vector<std::uint32_t> maskBits_;
    std::vector<Triangle> triangles_;
    CoverageMask coverage_;
};

void ForgetPixmanTexture(std::uint64_t textureId);

}  // namespace engine::detail
