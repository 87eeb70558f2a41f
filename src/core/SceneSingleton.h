#pragma once
// Base of the scene-object singletons (SystemManager, SoundManager, FadeManager, ...):
// the first object of T to wake registers itself, later duplicates destroy themselves
// with their scene object, and Instance finds the registered object.
//
//   class SoundManager : public SceneSingleton<SoundManager> {
//   protected:
//       void Awake() override { SceneSingleton::Awake(); ... }   // call the base first
//   };
//
// The registration is a weak handle, so an object whose destroy took effect is never
// handed out again.
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

template <class T>
class SceneSingleton : public engine::Component {
public:
    // The registered object. When none is registered (or it is gone) the loaded scenes
    // are searched for an active one and the result is registered; when there is still
    // none a warning names the type. Never creates an object.
    static T* Instance() {
        if (T* registered = instance_.Get()) return registered;
        instance_ = FindInScenes();
        if (!instance_) engine::Log::Warning(TypeName() + "is nothing");
        return instance_.Get();
    }

protected:
    SceneSingleton() = default;

    void Awake() override { CheckInstance(); }

    // Registers this object, or destroys it with its scene object as a duplicate.
    bool CheckInstance() {
        T* self = static_cast<T*>(this);
        if (!instance_) {
            instance_ = self;
            return true;
        }
        if (instance_.Get() == self) return true;
        engine::Destroy(gameObject());  // takes this component with it
        return false;
    }

    // The registered object without the search (and without the warning).
    static T* Registered() { return instance_.Get(); }
    // Registers an object that lives outside the scenes (tools and tests that run
    // without the engine) when none is registered.
    static void RegisterDetached(T* object) {
        if (!instance_) instance_ = object;
    }

private:
    static T* FindInScenes() {
        for (T* candidate : engine::FindObjectsOfType<T>())
            if (!candidate->IsDestroyPending()) return candidate;
        return nullptr;
    }

    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                    std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
    }

    static inline engine::WeakRef<T> instance_;
};
