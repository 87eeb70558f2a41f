#pragma once
// The compositor: a 1080 x 1920 surface (and the band below the frame, when the layout
// has one) composited with pixman, in premultiplied a8r8g8b8 (pixman's native format,
// where its SIMD paths are). Engine-internal: callers use engine/render/Renderer.h.
//
// Upright quads are composited straight from the texture's own pixels with an affine scale
// and bilinear filtering; any other triangles go through an antialiased coverage mask.
// Tinted and scaled copies are kept in caches of a set size (see PixmanRenderer.cpp).
#include <pixman.h>

#include <array>
#include <cstdint>
#include <list>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Coverage.h"
#include "engine/render/Renderer.h"

struct SDL_Surface;

namespace engine::detail {

class PixmanRenderer : public Renderer {
public:
    static std::unique_ptr<PixmanRenderer> Create(SurfaceLayout layout = {});
    ~PixmanRenderer() override;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void BeginFrame(Color clearColor) override;
    void BeginFrameWithin(Color clearColor, const PixelRegion& region) override;
    void HoldTo(const PixelRegion* region) override;
    void EndFrame() override {}
    std::optional<PixelBuffer> ReadPixels() override;
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                       const Texture* texture) override;
    void DrawQuad(const Vec2 (&corners)[4], Color color, const Texture* texture, Rect uv) override;
    void PushClip(Rect rect) override;
    void PopClip() override;
    bool ClipsAway(Rect bounds) const override;
    // An SDL software renderer over the same pixels, for layers that draw on their own;
    // what it queues is flushed before the surface is drawn or read again.
    SDL_Renderer* sdl() const override;

    bool KnowsReach() const override { return true; }
    PixelBox ClipReach(Rect rect, const PixelBox& within) const override;
    Reach QuadReach(const Vec2 (&corners)[4], Color color, const Texture* texture, Rect uv,
                    const PixelBox& clip) const override;
    PixelBox QuadTouched(const Vec2 (&corners)[4], Color color, const PixelBox& clip) const override {
        return QuadReach(corners, color, nullptr, {}, clip).touched;
    }
    Reach TrianglesReach(std::span<const Vertex> vertices, std::span<const int> indices,
                         const PixelBox& clip) const override;

    // Drops the copies made of a texture that is being freed.
    void Forget(std::uint64_t textureId);

    // The frame, drawn into (premultiplied a8r8g8b8).
    pixman_image_t* target() const { return target_; }

protected:
    // view: the reference rectangle the target shows.
    PixmanRenderer(pixman_image_t* target, int width, int height, Rect view);
    static pixman_image_t* CreateTarget(int width, int height);
    // The frame's pixels complete: a clear still due is done, what SDL queued is drawn.
    void FinishDrawing() const { ClearIfPending(); }

private:
    using Box = PixelBox;
    struct Picture {
        pixman_image_t* image = nullptr;   // a8r8g8b8 / x8r8g8b8, or a8 when white
        bool white = false;                // every visible pixel is white: tint at draw time
    };
    // The texture multiplied by a colour (pictures tinted other than white or grey-free).
    pixman_image_t* Tinted(const Texture& texture, Color tint);
    // src/mask sampling: maps target pixels to picture pixels.
    struct Sampling {
        pixman_transform_t t;   // picture = t * (x, y, 1), pixman's fixed point
        static Sampling Affine(const double (&m)[2][3]);
    };
    void CompositePicture(const Picture& picture, const Texture& texture, Color tint, const Sampling& sampling,
                          const Box& box, pixman_image_t* coverage);
    struct Triangle {
        Vec2 a, b, c;
    };
    static std::optional<std::array<Vec2, 4>> ConvexQuad(std::span<const Triangle> triangles);
    void FillTriangles(std::span<const Triangle> triangles, const Box& bounds, Color color,
                       const Texture* texture, const Sampling* sampling);
    Vec2 ToPixels(Vec2 reference) const;
    static bool Upright(const Vec2 (&corners)[4]);
    struct UprightQuad {
        Vec2 topLeft, bottomRight;   // pixels
        Box whole;                   // the pixels whose centres it covers
    };
    UprightQuad Place(const Vec2 (&corners)[4]) const;
    Box ClipBox(Rect rect, const Box& within) const;
    Box Clipped(Box box) const;
    // The clear of BeginFrame is done on the first drawing, unless that covers everything.
    void ClearIfPending() const;
    // Before pixman touches the pixels: what the SDL renderer queued is drawn.
    void FlushSdl() const;
    void StartFrame(Color clearColor);

    pixman_image_t* target_;
    int width_;
    int height_;
    std::vector<Box> clips_;
    mutable bool clearPending_ = false;
    Color clearColor_;
    bool limited_ = false;   // drawing is held to a region
    mutable SDL_Surface* sdlSurface_ = nullptr;
    mutable SDL_Renderer* sdlRenderer_ = nullptr;
    mutable bool sdlPending_ = false;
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
    // Pictures drawn scaled at the same size and place frame after frame are scaled once:
    // a copy at the size drawn, composited 1:1 from then on. A copy is made only once the
    // same drawing came in two frames, so a picture moving in a tween does not churn copies.
    struct ScaleKey {
        std::uint64_t id, version;
        std::uint32_t tint;   // of a tinted copy, 0 when the tint is applied at drawing
        int w, h;
        pixman_fixed_t scaleX, scaleY, offsetX, offsetY;   // the copy's sampling
        bool operator==(const ScaleKey&) const = default;
    };
    struct ScaleKeyHash {
        std::size_t operator()(const ScaleKey& k) const {
            std::size_t h = std::hash<std::uint64_t>()(k.id * 1000003u ^ k.version);
            for (std::size_t v : {std::size_t(k.tint), std::size_t(k.w), std::size_t(k.h), std::size_t(k.scaleX),
                                  std::size_t(k.scaleY), std::size_t(k.offsetX), std::size_t(k.offsetY)})
                h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
            return h;
        }
    };
    struct ScaledEntry {
        pixman_image_t* image;
        std::size_t bytes;
        std::list<ScaleKey>::iterator position;
    };
    pixman_image_t* ScaledCopy(const ScaleKey& key, pixman_image_t* source, bool white, const Sampling& sampling);
    std::unordered_map<ScaleKey, ScaledEntry, ScaleKeyHash> scaled_;
    std::list<ScaleKey> scaledOrder_;
    std::size_t scaledBytes_ = 0;
    std::unordered_set<ScaleKey, ScaleKeyHash> seenThisFrame_, seenLastFrame_;
    // Tinted and scaled copies per texture, so forgetting a texture without any is quick.
    std::unordered_map<std::uint64_t, int> copies_;
    void DropCopy(std::uint64_t textureId);
    std::vector<std::uint32_t> maskBits_;
    std::vector<Triangle> triangles_;
    CoverageMask coverage_;
};

void ForgetPixmanTexture(std::uint64_t textureId);

}  // namespace engine::detail
