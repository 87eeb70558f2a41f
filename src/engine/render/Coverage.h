#pragma once
// Antialiased coverage of triangles in an 8-bit mask: four sample rows per pixel, each
// with the exact horizontal overlap, so an edge gets 4 x 255 steps of shading, at the
// cost of a few additions per sample row. Triangles add up (clamped), so the halves
// of a quad meet without a seam.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Math.h"

namespace engine::detail {

class CoverageMask {
public:
    // A w x h mask whose (0, 0) is the pixel (originX, originY) of the target.
    void Reset(int originX, int originY, int w, int h);
    // Corners in target pixels (y down).
    void AddTriangle(Vec2 a, Vec2 b, Vec2 c);
    // A convex polygon of up to 8 corners in order (either way round): a turned quad in one go.
    void AddConvex(std::span<const Vec2> corners);
    // Rows of `stride` bytes (a multiple of 4), as an a8 image takes them.
    void WriteTo(std::uint8_t* bits, int stride) const;

    int width() const { return w_; }
    int height() const { return h_; }
    // Coverage of one pixel of the mask, 0..255.
    int At(int x, int y) const;

private:
    int x0_ = 0, y0_ = 0, w_ = 0, h_ = 0;
    // Per pixel: the partly covered ends of sample rows, and a running sum that starts and
    // stops at the wholly covered runs between them (so a run costs two additions).
    std::vector<std::int32_t> ends_;
    std::vector<std::int32_t> runs_;   // w + 1 a row
};

}  // namespace engine::detail
