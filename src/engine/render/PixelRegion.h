#pragma once
// Pixels of a drawing target as boxes (y down): what a frame changed, what opaque drawing
// covers. A thin owner of pixman's region, which keeps its boxes merged in bands.
#include <pixman.h>

#include <cstdint>
#include <vector>

namespace engine {

// Integer pixel rectangle [x0, x1) x [y0, y1), y down.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    std::int64_t area() const { return empty() ? 0 : std::int64_t(x1 - x0) * (y1 - y0); }
    PixelBox Intersect(const PixelBox& o) const;
    bool operator==(const PixelBox&) const = default;
};

class PixelRegion {
public:
    PixelRegion();
    explicit PixelRegion(const PixelBox& box);
    ~PixelRegion();
    PixelRegion(const PixelRegion& other);
    PixelRegion& operator=(const PixelRegion& other);
    PixelRegion(PixelRegion&& other) noexcept;
    PixelRegion& operator=(PixelRegion&& other) noexcept;

    void Add(const PixelBox& box);
    void Add(const PixelRegion& other);
    void Subtract(const PixelRegion& other);
    void Intersect(const PixelRegion& other);
    void Clear();

    bool empty() const;
    // Whether every pixel of box lies in the region.
    bool Contains(const PixelBox& box) const;
    bool Overlaps(const PixelBox& box) const;
    PixelBox extents() const;
    std::int64_t area() const;
    int boxCount() const;
    std::vector<PixelBox> boxes() const;

    pixman_region32_t* native() { return &region_; }
    const pixman_region32_t* native() const { return &region_; }

private:
    pixman_region32_t region_;
};

}  // namespace engine
