#pragma once
// A camera is one draw pass over the reference area. Active, enabled cameras draw in
// order of depth (lower first, so a higher depth draws on top); each draws the nodes
// whose layer is in its culling mask: the scene's plain nodes first, then the canvases
// bound to it. The pointer hits what the top pass drew first.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/widgets/Clone.h"
#include "engine/widgets/Layers.h"

namespace engine {

class Camera : public Component, public Cloneable<Camera> {
public:
    float depth = 0;
    std::uint32_t cullingMask = Layers::kEverything;

    // Active and enabled cameras, lowest depth first (ties in the order they were enabled).
    static std::vector<Camera*> AllCameras();

    static constexpr auto CloneMembers() { return std::tuple{clone::Copy(&Camera::depth), clone::Copy(&Camera::cullingMask)}; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
