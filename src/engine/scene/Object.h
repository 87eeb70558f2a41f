#pragma once
// Base of everything that lives in a scene (GameObject, Component), the deferred
// Destroy, and weak handles that report an object gone once its destroy took effect.
//
// Every callback the game hands out (tween, timed callback, routine, web result,
// dialog button, store or ad result) holds a WeakRef to its target and is dropped,
// never called, once the target is gone; BindWeak builds such a callback.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Object;

namespace detail {
struct LifecycleAccess;
// Shared between an object and its weak handles, so a handle outlives the object.
struct ObjectLife {
    Object* object = nullptr;
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t GetInstanceID() const { return id_; }
    // True from a Destroy call until the destroy takes effect at the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }
    // False once the destroy took effect (seen through weak handles only).
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<detail::ObjectLife>& Life() const { return life_; }

protected:
    Object();

private:
    friend struct detail::LifecycleAccess;
    std::shared_ptr<detail::ObjectLife> life_;
    std::uint64_t id_;
    bool destroyPending_ = false;
};

// Destroys a GameObject (with its children and components) or a single Component at
// the end of the current frame, after the end-of-frame waits. Until then the object
// stays usable; calling it again, or on an object already gone, does nothing.
// OnDestroy runs on each component when the destroy takes effect.
void Destroy(Object* object);

// A weak handle: Get() answers the object while it lives and nullptr once its
// destroy took effect. Converts to a handle of any base class.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) {  // NOLINT: implicit on purpose, a raw pointer is the usual source
        if (object) {
            life_ = static_cast<const Object*>(object)->Life();
            ptr_ = object;
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    WeakRef(const WeakRef<U>& other) : life_(other.life_), ptr_(other.ptr_) {}

    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when the handle once pointed at an object that is now gone.
    bool IsGone() const { return life_ && !life_->alive; }
    void Reset() { life_.reset(); ptr_ = nullptr; }

    template <class U>
    bool operator==(const WeakRef<U>& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <class U>
    friend class WeakRef;
    std::shared_ptr<detail::ObjectLife> life_;
    T* ptr_ = nullptr;
};

template <class T>
WeakRef<T> MakeWeak(T* object) { return WeakRef<T>(object); }

// Wraps fn so that it runs only while target lives; once the target is gone the call
// is dropped. The result converts to any std::function<void(Args...)> fn accepts:
//   button->onClick = engine::BindWeak(this, [this] { Close(); });
template <class T, class F>
auto BindWeak(T* target, F fn) {
    return [ref = WeakRef<T>(target), fn = std::move(fn)](auto&&... args) mutable {
        if (ref) fn(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
