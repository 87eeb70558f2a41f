#include "engine/widgets/Outline.h"

#include <cmath>
#include <numbers>

namespace engine {

std::vector<Vec2> Outline::CopyOffsets() const {
    const Vec2 d = effectDistance;
    return {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
}

std::vector<Vec2> Outline::RingOffsets(int count, Vec2 distance) {
    std::vector<Vec2> offsets;
    for (int k = 0; k < count; ++k) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(count);
        offsets.push_back({std::sin(angle) * distance.x, std::cos(angle) * distance.y});
    }
    return offsets;
}

}  // namespace engine
