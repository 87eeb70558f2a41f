/*
 * Switches components on and off and ties their coroutines and delayed calls to them. Routines
 * live in the current World, started with the component as their owner; without a World, starting
 * logs an error and returns an empty handle, and stopping does nothing.
 */
#include "engine/scene/Component.h"

#include "engine/Log.h"
#include "engine/internal/World.h"

namespace engine {

Component::~Component() = default;

RectTransform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Comes before the early return below, so the flag is raised even for a component whose object
    // is inactive.
    if (detail::World* world = detail::CurrentWorld(); world && enabled) world->startsDue = true;
    if (!awoken_ || !gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (enabled && !enabledCalled_) {
        // Set before the hook runs: if OnEnable itself calls SetEnabled(false), the branch below
        // sees the flag and runs OnDisable, keeping the two paired.
        enabledCalled_ = true;
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    detail::World* world = detail::CurrentWorld();
    if (!world) {
        Log::Error("StartCoroutine needs a running engine::Runtime");
        return {};
    }
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Warning("Routine not started: \"" + (gameObject_ ? gameObject_->name() : std::string()) +
                     "\" is inactive");
        return {};
    }
    return world->routines.Start(this, std::move(routine));
}

namespace {

// Both parameters are taken by value, so they live in the coroutine's own frame; a reference could
// dangle by the time the wait ends.
Routine RunAfter(WaitForSeconds wait, std::function<void()> act) {
    co_await wait;
    act();
}

Routine RunNextFrame(std::function<void()> act) {
    co_await WaitForNextFrame{};
    act();
}

}  // namespace

RoutineHandle Component::CallAfter(float seconds, std::function<void()> act) {
    detail::World* world = detail::CurrentWorld();
    if (!world || !act) {
        Log::Error(world ? "CallAfter without an action" : "CallAfter needs a running engine::Runtime");
        return {};
    }
    // Keep is what sets this apart from StartCoroutine, which also refuses an inactive object at
    // the start.
    return world->routines.Start(this, RunAfter(WaitForSeconds{seconds}, std::move(act)), detail::WhenInactive::Keep);
}

RoutineHandle Component::CallNextFrame(std::function<void()> act) {
    detail::World* world = detail::CurrentWorld();
    if (!world || !act) {
        Log::Error(world ? "CallNextFrame without an action" : "CallNextFrame needs a running engine::Runtime");
        return {};
    }
    return world->routines.Start(this, RunNextFrame(std::move(act)), detail::WhenInactive::Keep);
}

void Component::StopCoroutine(const RoutineHandle& routine) {
    if (detail::World* world = detail::CurrentWorld()) world->routines.Stop(routine.id());
}

void Component::StopAllCoroutines() {
    if (detail::World* world = detail::CurrentWorld()) world->routines.StopAllFor(this);
}

bool RoutineHandle::IsRunning() const {
    detail::World* world = detail::CurrentWorld();
    // An id of 0 counts as not running, without asking the world.
    return world && id_ != 0 && world->routines.IsRunning(id_);
}

}  // namespace engine
