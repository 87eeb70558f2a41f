#pragma once
// Behaviour attached to a GameObject. Override the lifecycle steps you need:
//
//   Awake              when added at run time (once its object is active); during a scene
//                      build, after the builder finished, for every new object before any Start
//   OnEnable/OnDisable when the component becomes active and enabled / stops being so
//   Start              once, before its first Update, at the frame's Start step: added during
//                      Update, it starts in the next frame; a scene's objects start in the
//                      frame after the load
//   FixedUpdate        per fixed-rate step (Time::fixedDeltaTime of scaled time)
//   Update, LateUpdate once per frame while active and enabled, in creation order
//   OnApplicationPause(true) when the window is minimised or loses focus, false when back
//   OnApplicationQuit  on every way out (Application::Quit, window close, SIGINT, SIGTERM)
//   OnDestroy          when its destroy takes effect (end of frame, scene load, runtime end)
//
// The constructor runs before the component is attached: use Awake for anything that
// needs gameObject() or transform().
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class RectTransform;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    RectTransform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Runs routine up to its first wait now, then steps it with the frame loop until it
    // ends, is stopped, or this component's object is destroyed or deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& routine);
    void StopAllCoroutines();

    // A call held by this component: act runs once seconds of scaled time have passed
    // (CallAfter) or in the next frame (CallNextFrame), never in the calling frame, and
    // never once this component's destroy is pending or done. Unlike a routine it may be
    // made while the object is inactive and is not stopped by deactivation, so a panel
    // hidden for a moment still gets it. StopCoroutine or StopAllCoroutines cancels it.
    RoutineHandle CallAfter(float seconds, std::function<void()> act);
    RoutineHandle CallNextFrame(std::function<void()> act);

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend struct detail::LifecycleAccess;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
};

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

}  // namespace engine
