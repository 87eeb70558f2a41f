#include "engine/widgets/Camera.h"

#include <algorithm>

#include "engine/widgets/DrawPasses.h"

namespace engine {
namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras = Enabled();
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void Camera::OnEnable() {
    Enabled().push_back(this);
    DrawPasses::Install();
}

void Camera::OnDisable() { std::erase(Enabled(), this); }

}  // namespace engine
