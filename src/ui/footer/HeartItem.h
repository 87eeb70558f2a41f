#pragma once
// HeartItem: a floating heart the footer releases. It grows from a tenth to full size
// while it flies up off the screen in 5 s, and is gone 6 s after it started. Caught (a
// tap), it runs `selected` once, hides its picture, bursts its particles and is gone a
// second later; further taps on it count for nothing. A heart is caught as the finger
// lands on it, not when it lifts, since it keeps moving under the finger.
#include "core/Utilities/VoidDelegate.h"
#include "engine/input/PointerEvents.h"
#include "engine/loop/Routine.h"
#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Clone.h"
#include "engine/widgets/ParticleEmitter.h"

class HeartItem : public engine::Component, public engine::IPointerDownHandler, public engine::Cloneable<HeartItem> {
public:
    static constexpr float kFlightSeconds = 5.0f;
    static constexpr float kLifeSeconds = 6.0f;
    static constexpr float kCaughtSeconds = 1.0f;
    static constexpr float kFlightTop = 1200;

    engine::ParticleEmitter* particle = nullptr;
    engine::Image* image = nullptr;
    Utilities::VoidDelegate selected;

    void OnClickHeart();
    void OnPointerDown(engine::PointerEventData&) override { OnClickHeart(); }
    bool IsCaught() const { return caught_; }

    // The footer wires each released heart's catch itself; a copy is not caught.
    static constexpr auto CloneMembers() {
        using namespace engine::clone;
        return std::tuple{Link(&HeartItem::particle), Link(&HeartItem::image), Skip(&HeartItem::selected),
                          Skip(&HeartItem::caught_)};
    }

protected:
    void Start() override;

private:
    engine::Routine EndAfter(float seconds);
    bool caught_ = false;
};
