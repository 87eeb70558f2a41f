/*
 * Runs a floating heart from release to removal. Start sets off two tweens and a timer, and a
 * catch replaces all three with a particle burst and a shorter timer.
 */
#include "ui/footer/HeartItem.h"

#include "engine/Random.h"
#include "engine/loop/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float kStartScale = 0.1f;
constexpr int kBurst = 18;
}  // namespace

void HeartItem::Start() {
    auto& t = transform();
    t.localScale = {kStartScale, kStartScale};
    engine::Tweens::ScaleTo(gameObject(), {1, 1}, kFlightSeconds).SetEase(engine::tween::Ease::EaseOutCirc);
    const float x = float(engine::Random::Range(-500, 500));
    engine::Tweens::MoveTo(gameObject(), {x, kFlightTop}, kFlightSeconds).SetEase(engine::tween::Ease::EaseInCirc);
    StartCoroutine(EndAfter(kLifeSeconds));
}

void HeartItem::OnClickHeart() {
    // One heart is caught once, however fast the taps come.
    if (caught_) return;
    // Set before the callback runs, so a tap arriving from inside it is already ignored.
    caught_ = true;
    if (selected) selected();
    if (image) image->SetEnabled(false);
    // The burst stays where the heart was caught.
    engine::Tweens::Kill(gameObject());
    if (particle) particle->Emit(kBurst);
    // The flight's timer must go: a heart caught at 5.5 s would otherwise vanish at 6 s, halfway
    // through its burst.
    StopAllCoroutines();
    StartCoroutine(EndAfter(kCaughtSeconds));
}

engine::Routine HeartItem::EndAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    engine::Destroy(gameObject());
}
