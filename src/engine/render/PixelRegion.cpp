#include "engine/render/PixelRegion.h"

#include <algorithm>
#include <utility>

namespace engine {

PixelBox PixelBox::Intersect(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

PixelRegion::PixelRegion() { pixman_region32_init(&region_); }

PixelRegion::PixelRegion(const PixelBox& box) {
    if (box.empty()) pixman_region32_init(&region_);
    else pixman_region32_init_rect(&region_, box.x0, box.y0, unsigned(box.x1 - box.x0), unsigned(box.y1 - box.y0));
}

PixelRegion::~PixelRegion() { pixman_region32_fini(&region_); }

PixelRegion::PixelRegion(const PixelRegion& other) {
    pixman_region32_init(&region_);
    pixman_region32_copy(&region_, const_cast<pixman_region32_t*>(&other.region_));
}

PixelRegion& PixelRegion::operator=(const PixelRegion& other) {
    if (this != &other) pixman_region32_copy(&region_, const_cast<pixman_region32_t*>(&other.region_));
    return *this;
}

void PixelRegion::Add(const PixelBox& box) {
    if (box.empty()) return;
    pixman_region32_union_rect(&region_, &region_, box.x0, box.y0, unsigned(box.x1 - box.x0), unsigned(box.y1 - box.y0));
}

void PixelRegion::Add(const PixelRegion& other) {
    pixman_region32_union(&region_, &region_, const_cast<pixman_region32_t*>(&other.region_));
}

PixelRegion::PixelRegion(PixelRegion&& other) noexcept {
    pixman_region32_init(&region_);
    std::swap(region_, other.region_);
}

PixelRegion& PixelRegion::operator=(PixelRegion&& other) noexcept {
    if (this != &other) std::swap(region_, other.region_);
    return *this;
}

void PixelRegion::Subtract(const PixelRegion& other) {
    pixman_region32_subtract(&region_, &region_, const_cast<pixman_region32_t*>(&other.region_));
}

void PixelRegion::Intersect(const PixelRegion& other) {
    pixman_region32_intersect(&region_, &region_, const_cast<pixman_region32_t*>(&other.region_));
}

void PixelRegion::Clear() { pixman_region32_clear(&region_); }

bool PixelRegion::empty() const { return !pixman_region32_not_empty(const_cast<pixman_region32_t*>(&region_)); }

bool PixelRegion::Contains(const PixelBox& box) const {
    if (box.empty()) return true;
    const pixman_box32_t b{box.x0, box.y0, box.x1, box.y1};
    return pixman_region32_contains_rectangle(const_cast<pixman_region32_t*>(&region_), &b) == PIXMAN_REGION_IN;
}

bool PixelRegion::Overlaps(const PixelBox& box) const {
    if (box.empty()) return false;
    const pixman_box32_t b{box.x0, box.y0, box.x1, box.y1};
    return pixman_region32_contains_rectangle(const_cast<pixman_region32_t*>(&region_), &b) != PIXMAN_REGION_OUT;
}

PixelBox PixelRegion::extents() const {
    if (empty()) return {};
    const pixman_box32_t* e = pixman_region32_extents(const_cast<pixman_region32_t*>(&region_));
    return {e->x1, e->y1, e->x2, e->y2};
}

// Added up over pixman's own rectangles, with no list made: the frame cache asks every frame.
std::int64_t PixelRegion::area() const {
    int n = 0;
    const pixman_box32_t* b = pixman_region32_rectangles(const_cast<pixman_region32_t*>(&region_), &n);
    std::int64_t sum = 0;
    for (int i = 0; i < n; ++i) sum += PixelBox{b[i].x1, b[i].y1, b[i].x2, b[i].y2}.area();
    return sum;
}

int PixelRegion::boxCount() const { return pixman_region32_n_rects(const_cast<pixman_region32_t*>(&region_)); }

std::vector<PixelBox> PixelRegion::boxes() const {
    int n = 0;
    const pixman_box32_t* b = pixman_region32_rectangles(const_cast<pixman_region32_t*>(&region_), &n);
    std::vector<PixelBox> out;
    out.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) out.push_back({b[i].x1, b[i].y1, b[i].x2, b[i].y2});
    return out;
}

}  // namespace engine
