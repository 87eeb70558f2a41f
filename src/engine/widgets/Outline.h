#pragma once
// An outline behind a text: copies of the text in effectColor, shifted by effectDistance,
// drawn under it. The base draws four copies on the diagonals; a derived effect may
// spread its copies differently by overriding CopyOffsets (a ring of n copies, say:
// see RingOffsets).
#include <vector>

#include "engine/render/Math.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Clone.h"

namespace engine {

class Outline : public Component, public Cloneable<Outline> {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    // The copies' alpha is multiplied by the text's own alpha.
    bool useGraphicAlpha = true;

    virtual ~Outline() = default;
    // Where the copies go, in the text's local units, in drawing order.
    virtual std::vector<Vec2> CopyOffsets() const;

    // count copies on an ellipse of radius distance: copy k at
    // (sin(2πk/count) * distance.x, cos(2πk/count) * distance.y).
    static std::vector<Vec2> RingOffsets(int count, Vec2 distance);

    static constexpr auto CloneMembers() {
        return std::tuple{clone::Copy(&Outline::effectColor), clone::Copy(&Outline::effectDistance),
                          clone::Copy(&Outline::useGraphicAlpha)};
    }
};

}  // namespace engine
