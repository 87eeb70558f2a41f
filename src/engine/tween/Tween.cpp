#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

void Tween::ApplyAt(float cycleTime) {
    const float linear = duration_ > 0 ? std::clamp(cycleTime / duration_, 0.0f, 1.0f) : 1.0f;
    if (track_.apply) track_.apply(Evaluate(ease, linear), linear);
}

bool Tween::Advance(float delta) {
    if (killed_) return false;
    if (alive && !alive()) return false;
    elapsed_ += delta;
    if (phase_ == Phase::Waiting) {
        if (elapsed_ < delay) return true;
        phase_ = Phase::Running;
        if (onStart) onStart();
        if (killed_ || (alive && !alive())) return false;
        if (track_.begin) track_.begin();
    }
    const float time = elapsed_ - delay;
    const bool loops = loop != LoopType::Once && duration_ > 0;
    const float total = loops ? (cycles < 0 ? INFINITY : duration_ * static_cast<float>(cycles)) : duration_;
    if (time < total) {
        if (!loops) {
            ApplyAt(time);
        } else {
            const float cycle = std::floor(time / duration_);
            const float within = time - cycle * duration_;
            const bool backwards = loop == LoopType::PingPong && static_cast<long long>(cycle) % 2 == 1;
            ApplyAt(backwards ? duration_ - within : within);
        }
        return true;
    }
    // Finished: the end value exactly (a ping-pong with an even count ends at its start).
    const bool endsBack = loop == LoopType::PingPong && cycles > 0 && cycles % 2 == 0;
    ApplyAt(endsBack ? 0 : duration_);
    if (track_.end) track_.end();
    phase_ = Phase::Done;
    if (!killed_ && onComplete) {
        auto complete = std::move(onComplete);
        complete();
    }
    return false;
}

bool TweenHandle::IsActive() const {
    auto tween = tween_.lock();
    return tween && !tween->killed_ && tween->phase_ != Tween::Phase::Done;
}

void TweenHandle::Kill() {
    if (auto tween = tween_.lock()) tween->killed_ = true;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto tween = tween_.lock()) tween->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto tween = tween_.lock()) tween->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetLoop(LoopType loop, int cycles) {
    if (auto tween = tween_.lock()) tween->loop = loop, tween->cycles = cycles;
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (auto tween = tween_.lock()) tween->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> callback) {
    if (auto tween = tween_.lock()) tween->onStart = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto tween = tween_.lock()) tween->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::BindTo(const void* key, std::function<bool()> alive) {
    if (auto tween = tween_.lock()) tween->target = key, tween->alive = std::move(alive);
    return *this;
}

TweenHandle Value(float from, float to, float duration, std::function<void(float)> onUpdate, TweenRunner& runner) {
    TweenTrack track;
    track.apply = [from, to, onUpdate = std::move(onUpdate)](float eased, float) {
        if (onUpdate) onUpdate(from + (to - from) * eased);
    };
    return runner.Start(std::make_shared<Tween>(duration, std::move(track)));
}

TweenRunner& TweenRunner::Shared() {
    static TweenRunner runner;
    return runner;
}

TweenHandle TweenRunner::Start(std::shared_ptr<Tween> tween) {
    tween->duration_ = std::max(0.0f, tween->duration_);
    TweenHandle handle(tween);
    tweens_.push_back(std::move(tween));
    return handle;
}

void TweenRunner::Step(float scaledDelta, float unscaledDelta) {
    // Callbacks may start or kill tweens; only those present now are stepped.
    const std::vector<std::shared_ptr<Tween>> current = tweens_;
    for (const auto& tween : current) {
        if (!tween->Advance(tween->unscaled ? unscaledDelta : scaledDelta)) tween->killed_ = true;
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->killed_; });
}

void TweenRunner::KillTarget(const void* target) {
    for (auto& tween : tweens_)
        if (tween->target == target) tween->killed_ = true;
}

bool TweenRunner::HasTweens(const void* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& tween) { return tween->target == target && !tween->killed_; });
}

std::size_t TweenRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) { return !tween->killed_; }));
}

void TweenRunner::Clear() {
    for (auto& tween : tweens_) tween->killed_ = true;
    tweens_.clear();
}

}  // namespace engine::tween
