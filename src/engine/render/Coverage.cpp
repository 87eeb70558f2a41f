/*
 * Sums convex shapes into per-pixel totals, which become 0..255 coverage only when read. AddConvex
 * finds where each sample row enters and leaves the shape, puts the two partly covered end pixels
 * in ends_ and marks the whole pixels between them with a start and a stop in runs_. At and
 * WriteTo add those marks up from the left and round once. Reset has to come first, since it sets
 * the size and zeroes both arrays.
 */
#include "engine/render/Coverage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::detail {
namespace {
constexpr int kSampleRows = 4;
// Sums are kept in 1/256 steps of the 0..255 scale, so the partly covered ends that two
// triangles add at a shared edge round only once.
constexpr float kFull = 256.0f * 255.0f / kSampleRows;   // one sample row crossing a whole pixel
// Four whole sample rows give 4 x 16320 = 65280, which Scaled turns into 255. Two triangles that
// each cover half a pixel leave 32640 apiece: read alone that is 128, summed it is 255, where
// rounding each first would give 256.
constexpr std::int32_t kWhole = std::int32_t(kFull + 0.5f);
constexpr std::int32_t Scaled(std::int32_t sum) { return (sum + 128) >> 8; }
}  // namespace

void CoverageMask::Reset(int originX, int originY, int w, int h) {
    x0_ = originX, y0_ = originY, w_ = std::max(0, w), h_ = std::max(0, h);
    ends_.assign(std::size_t(w_) * std::size_t(h_), 0);
    runs_.assign(std::size_t(w_ + 1) * std::size_t(h_), 0);
}

void CoverageMask::AddTriangle(Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 corners[3] = {a, b, c};
    AddConvex(corners);
}

void CoverageMask::AddConvex(std::span<const Vec2> corners) {
    const int n = int(std::min<std::size_t>(corners.size(), 8));
    if (n < 3) return;
    Vec2 p[8];
    float top = INFINITY, bottom = -INFINITY;
    for (int i = 0; i < n; ++i) {
        p[i] = {corners[std::size_t(i)].x - float(x0_), corners[std::size_t(i)].y - float(y0_)};
        top = std::min(top, p[i].y), bottom = std::max(bottom, p[i].y);
    }
    struct Edge {
        float y0, y1, x0, slope;   // from its upper end, x advancing per unit of y
    };
    Edge edges[8];
    int count = 0;
    for (int e = 0; e < n; ++e) {
        Vec2 u = p[e], v = p[(e + 1) % n];
        if (u.y == v.y) continue;   // level edges bound nothing from the side
        if (u.y > v.y) std::swap(u, v);
        edges[count++] = {u.y, v.y, u.x, (v.x - u.x) / (v.y - u.y)};
    }
    const int firstRow = std::max(0, int(std::floor(top))), lastRow = std::min(h_ - 1, int(std::ceil(bottom)));
    for (int row = firstRow; row <= lastRow; ++row) {
        std::int32_t* line = &ends_[std::size_t(row) * std::size_t(w_)];
        std::int32_t* run = &runs_[std::size_t(row) * std::size_t(w_ + 1)];
        for (int k = 0; k < kSampleRows; ++k) {
            const float y = float(row) + (float(k) + 0.5f) / kSampleRows;
            float left = INFINITY, right = -INFINITY;
            for (int e = 0; e < count; ++e) {
                const Edge& edge = edges[e];
                // The upper end belongs to the edge and the lower end does not, so shapes stacked
                // on a level border do not both claim a sample row that falls on it.
                if (y < edge.y0 || y >= edge.y1) continue;   // the edge does not cross this sample row
                const float x = edge.x0 + (y - edge.y0) * edge.slope;
                left = std::min(left, x), right = std::max(right, x);
            }
            if (!(right > left)) continue;
            left = std::max(left, 0.0f), right = std::min(right, float(w_));
            if (!(right > left)) continue;
            // Here left is below w_, so first is a valid pixel. right may equal w_; last is then
            // the final pixel, and it gets a full width as its end part.
            const int first = int(left), last = std::min(w_ - 1, int(right));
            if (first == last) {
                line[first] += std::int32_t((right - left) * kFull + 0.5f);
                continue;
            }
            // From 1.25 to 4.5, pixel 1 gets 0.75 of kFull, run[2] and run[4] start and stop the
            // whole pixels 2 and 3, and pixel 4 gets 0.5. When last is first + 1 the two marks
            // cancel.
            line[first] += std::int32_t((float(first + 1) - left) * kFull + 0.5f);
            run[first + 1] += kWhole;
            run[last] -= kWhole;
            line[last] += std::int32_t((right - float(last)) * kFull + 0.5f);
        }
    }
}

int CoverageMask::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    const std::int32_t* ends = &ends_[std::size_t(y) * std::size_t(w_)];
    const std::int32_t* runs = &runs_[std::size_t(y) * std::size_t(w_ + 1)];
    std::int32_t running = 0;
    for (int i = 0; i <= x; ++i) running += runs[i];
    return std::clamp<int>(Scaled(ends[x] + running), 0, 255);
}

void CoverageMask::WriteTo(std::uint8_t* bits, int stride) const {
    for (int y = 0; y < h_; ++y) {
        const std::int32_t* ends = &ends_[std::size_t(y) * std::size_t(w_)];
        const std::int32_t* runs = &runs_[std::size_t(y) * std::size_t(w_ + 1)];
        std::uint8_t* out = bits + std::size_t(y) * std::size_t(stride);
        std::int32_t running = 0;
        for (int x = 0; x < w_; ++x) {
            running += runs[x];
            // Overlapping shapes can add up to more than 255.
            out[x] = std::uint8_t(std::clamp<std::int32_t>(Scaled(ends[x] + running), 0, 255));
        }
    }
}

}  // namespace engine::detail
