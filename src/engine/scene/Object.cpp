#include "engine/scene/Object.h"

#include <atomic>

#include "engine/internal/World.h"

namespace engine {
namespace {
std::atomic<std::uint64_t> g_nextInstanceId{1};
}

Object::Object()
    : life_(std::make_shared<detail::ObjectLife>(detail::ObjectLife{this, true})), id_(g_nextInstanceId++) {}

Object::~Object() {
    life_->alive = false;
    life_->object = nullptr;
}

void Destroy(Object* object) { detail::LifecycleAccess::RequestDestroy(object); }

}  // namespace engine
