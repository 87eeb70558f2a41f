#include "engine/tween/Tweens.h"

#include <memory>
#include <random>

#include "engine/loop/FrameHooks.h"
#include "engine/loop/Time.h"
#include "engine/render/Graphic.h"
#include "engine/scene/GameObject.h"

namespace engine::Tweens {
namespace {

void EnsureStepHook() {
    static bool added = false;
    if (added) return;
    added = true;
    FrameHooks::SetNamed("tween", FramePhase::Animate, [] {
        tween::TweenRunner::Shared().Step(Time::deltaTime(), Time::unscaledDeltaTime());
    });
    // Tweens belong to the run that made them.
    FrameHooks::SetNamed("tween.runtime-end", FramePhase::RuntimeEnd, [] { tween::TweenRunner::Shared().Clear(); });
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// A tween of some value reached through the node: get/set read and write it while it lives.
template <class V>
TweenHandle Drive(GameObject* node, const void* key, float duration, std::function<V(GameObject&)> get,
                  std::function<void(GameObject&, V)> set, std::function<V(V from)> target) {
    EnsureStepHook();
    WeakRef<GameObject> ref(node);
    auto from = std::make_shared<V>();
    auto to = std::make_shared<V>();
    tween::TweenTrack track;
    track.begin = [ref, from, to, get, target] {
        if (GameObject* n = ref.Get()) {
            *from = get(*n);
            *to = target(*from);
        }
    };
    track.apply = [ref, from, to, set](float eased, float) {
        if (GameObject* n = ref.Get()) set(*n, Lerp(*from, *to, eased));
    };
    auto handle = tween::TweenRunner::Shared().Start(std::make_shared<tween::Tween>(duration, std::move(track)));
    handle.BindTo(key, [ref] { return static_cast<bool>(ref); });
    return handle;
}

TweenHandle DriveVec(GameObject* node, float duration, std::function<Vec2(GameObject&)> get,
                     std::function<void(GameObject&, Vec2)> set, std::function<Vec2(Vec2)> target) {
    return Drive<Vec2>(node, node, duration, std::move(get), std::move(set), std::move(target));
}

TweenHandle DriveFloat(GameObject* node, float duration, std::function<float(GameObject&)> get,
                       std::function<void(GameObject&, float)> set, std::function<float(float)> target) {
    return Drive<float>(node, node, duration, std::move(get), std::move(set), std::move(target));
}

Vec2 LocalPosition(GameObject& n) { return n.transform().localPosition(); }
void SetLocalPosition(GameObject& n, Vec2 p) { n.transform().SetLocalPosition(p); }

// Jolts of up to amount around the start value, fading out, then the start value again.
template <class V>
TweenHandle Shake(GameObject* node, float duration, std::function<V(GameObject&)> get, std::function<void(GameObject&, V)> set,
                  std::function<V(std::minstd_rand&, float decay)> jolt) {
    EnsureStepHook();
    WeakRef<GameObject> ref(node);
    auto base = std::make_shared<V>();
    // Its own generator: shaking is decoration and must not disturb the game's random draws.
    auto random = std::make_shared<std::minstd_rand>(static_cast<unsigned>(node ? node->GetInstanceID() : 1));
    tween::TweenTrack track;
    track.begin = [ref, base, get] {
        if (GameObject* n = ref.Get()) *base = get(*n);
    };
    track.apply = [ref, base, set, jolt, random](float, float linear) {
        if (GameObject* n = ref.Get()) set(*n, *base + jolt(*random, 1 - linear));
    };
    track.end = [ref, base, set] {
        if (GameObject* n = ref.Get()) set(*n, *base);
    };
    auto handle = tween::TweenRunner::Shared().Start(std::make_shared<tween::Tween>(duration, std::move(track)));
    handle.BindTo(node, [ref] { return static_cast<bool>(ref); }).SetEase(tween::Ease::Linear);
    return handle;
}

float Signed(std::minstd_rand& random) { return std::uniform_real_distribution<float>(-1.0f, 1.0f)(random); }

}  // namespace

TweenHandle ScaleTo(GameObject* target, Vec2 to, float duration) {
    return DriveVec(
        target, duration, [](GameObject& n) { return n.transform().localScale; },
        [](GameObject& n, Vec2 v) { n.transform().localScale = v; }, [to](Vec2) { return to; });
}

TweenHandle MoveTo(GameObject* target, Vec2 to, float duration) {
    return DriveVec(target, duration, LocalPosition, SetLocalPosition, [to](Vec2) { return to; });
}

TweenHandle MoveToX(GameObject* target, float x, float duration) {
    return DriveVec(target, duration, LocalPosition, SetLocalPosition, [x](Vec2 from) { return Vec2{x, from.y}; });
}

TweenHandle MoveToY(GameObject* target, float y, float duration) {
    return DriveVec(target, duration, LocalPosition, SetLocalPosition, [y](Vec2 from) { return Vec2{from.x, y}; });
}

static float& Angle(GameObject& n, Axis axis) {
    return axis == Axis::Y ? n.transform().localRotationY : n.transform().localRotation;
}

TweenHandle RotateTo(GameObject* target, float degrees, float duration, Axis axis) {
    return DriveFloat(
        target, duration, [axis](GameObject& n) { return Angle(n, axis); },
        [axis](GameObject& n, float v) { Angle(n, axis) = v; }, [degrees](float) { return degrees; });
}

TweenHandle RotateBy(GameObject* target, float turns, float duration, Axis axis) {
    return DriveFloat(
        target, duration, [axis](GameObject& n) { return Angle(n, axis); },
        [axis](GameObject& n, float v) { Angle(n, axis) = v; }, [turns](float from) { return from + turns * 360.0f; });
}

TweenHandle ColorTo(Graphic* target, Color to, float duration) {
    WeakRef<Graphic> graphic(target);
    GameObject* node = target ? target->gameObject() : nullptr;
    auto handle = Drive<Color>(
        node, node, duration, [graphic](GameObject&) { return graphic ? graphic->color : Color{}; },
        [graphic](GameObject&, Color c) {
            if (graphic) graphic->color = c;
        },
        [to](Color) { return to; });
    handle.BindTo(node, [graphic] { return static_cast<bool>(graphic); });
    return handle;
}

TweenHandle AlphaTo(Graphic* target, float alpha, float duration) {
    WeakRef<Graphic> graphic(target);
    GameObject* node = target ? target->gameObject() : nullptr;
    auto handle = Drive<float>(
        node, node, duration, [graphic](GameObject&) { return graphic ? graphic->color.a : 0.0f; },
        [graphic](GameObject&, float a) {
            if (graphic) graphic->color.a = a;
        },
        [alpha](float) { return alpha; });
    handle.BindTo(node, [graphic] { return static_cast<bool>(graphic); });
    return handle;
}

TweenHandle Value(Object* owner, float from, float to, float duration, std::function<void(float)> onUpdate) {
    EnsureStepHook();
    WeakRef<Object> ref(owner);
    auto handle = tween::Value(from, to, duration, std::move(onUpdate));
    handle.BindTo(owner, [ref] { return static_cast<bool>(ref); });
    return handle;
}

TweenHandle ShakePosition(GameObject* target, Vec2 amount, float duration) {
    return Shake<Vec2>(target, duration, LocalPosition, SetLocalPosition, [amount](std::minstd_rand& r, float decay) {
        return Vec2{Signed(r) * amount.x * decay, Signed(r) * amount.y * decay};
    });
}

TweenHandle ShakeScale(GameObject* target, Vec2 amount, float duration) {
    return Shake<Vec2>(
        target, duration, [](GameObject& n) { return n.transform().localScale; },
        [](GameObject& n, Vec2 v) { n.transform().localScale = v; },
        [amount](std::minstd_rand& r, float decay) { return Vec2{Signed(r) * amount.x * decay, Signed(r) * amount.y * decay}; });
}

TweenHandle ShakeRotation(GameObject* target, float degrees, float duration) {
    return Shake<float>(
        target, duration, [](GameObject& n) { return n.transform().localRotation; },
        [](GameObject& n, float v) { n.transform().localRotation = v; },
        [degrees](std::minstd_rand& r, float decay) { return Signed(r) * degrees * decay; });
}

void Kill(GameObject* target) { tween::TweenRunner::Shared().KillTarget(target); }

bool IsTweening(GameObject* target) { return tween::TweenRunner::Shared().HasTweens(target); }

}  // namespace engine::Tweens
