#include "engine/render/Coverage.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {
constexpr int kSampleRows = 4;
// Sums are kept in 1/256 steps of the 0..255 scale, so the partly covered ends that two
// triangles add at a shared edge round only once.
constexpr float kFull = 256.0f * 255.0f / kSampleRows;   // one sample row crossing a whole pixel
constexpr std::int32_t kWhole = std::int32_t(kFull + 0.5f);
constexpr std::int32_t Scaled(std::int32_t sum) { return (sum + 128) >> 8; }
}  // namespace

void CoverageMask::Reset(int originX, int originY, int w, int h) {
    x0_ = originX, y0_ = originY, w_ = std::max(0, w), h_ = std::max(0, h);
    ends_.assign(std::size_t(w_) * std::size_t(h_), 0);
    runs_.assign(std::size_t(w_ + 1) * std::size_t(h_), 0);
}

void CoverageMask::AddTriangle(Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 p[3] = {{a.x - float(x0_), a.y - float(y0_)}, {b.x - float(x0_), b.y - float(y0_)},
                       {c.x - float(x0_), c.y - float(y0_)}};
    const float top = std::min({p[0].y, p[1].y, p[2].y}), bottom = std::max({p[0].y, p[1].y, p[2].y});
    const int firstRow = std::max(0, int(std::floor(top))), lastRow = std::min(h_ - 1, int(std::ceil(bottom)));
    for (int row = firstRow; row <= lastRow; ++row) {
        std::int32_t* line = &ends_[std::size_t(row) * std::size_t(w_)];
        std::int32_t* run = &runs_[std::size_t(row) * std::size_t(w_ + 1)];
        for (int k = 0; k < kSampleRows; ++k) {
            const float y = float(row) + (float(k) + 0.5f) / kSampleRows;
            float left = INFINITY, right = -INFINITY;
            for (int e = 0; e < 3; ++e) {
                const Vec2 u = p[e], v = p[(e + 1) % 3];
                if ((y < u.y) == (y < v.y)) continue;   // the edge does not cross this sample row
                const float x = u.x + (y - u.y) * (v.x - u.x) / (v.y - u.y);
                left = std::min(left, x), right = std::max(right, x);
            }
            if (!(right > left)) continue;
            left = std::max(left, 0.0f), right = std::min(right, float(w_));
            if (!(right > left)) continue;
            const int first = int(left), last = std::min(w_ - 1, int(right));
            if (first == last) {
                line[first] += std::int32_t((right - left) * kFull + 0.5f);
                continue;
            }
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
            out[x] = std::uint8_t(std::clamp<std::int32_t>(Scaled(ends[x] + running), 0, 255));
        }
    }
}

}  // namespace engine::detail
