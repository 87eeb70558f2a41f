#pragma once
// Tweens: a value driven from a start to an end over a duration along an ease curve,
// after an optional delay, once or looping, in scaled or unscaled time. Every tween
// names its target and is dropped without any callback once the target is gone.
// Killing a tween stops it where it stands: nothing is reset and it never completes.
// The completion callback runs exactly once, and only for a tween that ends by itself
// (an endless loop never completes).
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine::tween {

enum class LoopType { Once, Restart, PingPong };

// What a tween does to its target.
struct TweenTrack {
    std::function<void()> begin;                      // when the delay has passed: capture the start
    std::function<void(float eased, float linear)> apply;
    std::function<void()> end;                        // after the last apply of a tween that completes
};

class Tween {
public:
    Tween(float duration, TweenTrack track) : duration_(duration), track_(std::move(track)) {}

    float delay = 0;
    Ease ease = Ease::EaseOutExpo;
    LoopType loop = LoopType::Once;
    int cycles = -1;                 // for loops: how many durations; -1 without end
    bool unscaled = false;
    std::function<void()> onStart;   // when the delay has passed, before the first value
    std::function<void()> onComplete;
    const void* target = nullptr;    // what KillTarget matches
    std::function<bool()> alive;     // false once the target is gone; empty: always alive

private:
    friend class TweenRunner;
    friend class TweenHandle;
    enum class Phase { Waiting, Running, Done };
    // Returns false when the tween is finished or dropped.
    bool Advance(float delta);
    void ApplyAt(float cycleTime);

    float duration_;
    TweenTrack track_;
    float elapsed_ = 0;
    Phase phase_ = Phase::Waiting;
    bool killed_ = false;
};

// A caller's hold on a running tween: configure it right after it is made, ask
// whether it still runs, or kill it. Outliving the tween is harmless.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    bool IsActive() const;
    void Kill();

    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetLoop(LoopType loop, int cycles = -1);
    TweenHandle& SetUnscaled(bool unscaled = true);
    TweenHandle& OnStart(std::function<void()> callback);
    TweenHandle& OnComplete(std::function<void()> callback);
    // Names the target: KillTarget(key) matches it, and it is dropped once alive() is false.
    TweenHandle& BindTo(const void* key, std::function<bool()> alive);

private:
    std::weak_ptr<Tween> tween_;
};

// Steps every tween once per frame (the frame loop's tween and animation step).
class TweenRunner {
public:
    static TweenRunner& Shared();

    TweenHandle Start(std::shared_ptr<Tween> tween);
    // Tweens started during a step begin with the next step.
    void Step(float scaledDelta, float unscaledDelta);
    // Stops every tween of the target where it stands.
    void KillTarget(const void* target);
    bool HasTweens(const void* target) const;
    std::size_t Count() const;
    void Clear();

private:
    std::vector<std::shared_ptr<Tween>> tweens_;
};

// A value from `from` to `to`, handed to onUpdate at every step.
TweenHandle Value(float from, float to, float duration, std::function<void(float)> onUpdate,
                  TweenRunner& runner = TweenRunner::Shared());

}  // namespace engine::tween
