#pragma once
// Ease curves: progress t in [0, 1] to eased progress (0 at 0, 1 at 1; back and
// elastic curves overshoot in between).
namespace engine::tween {

enum class Ease {
    Linear,
    EaseOutExpo,    // the default of every tween
    EaseInOutExpo,
    EaseOutBack,
    EaseInBack,
    EaseInQuint,
    EaseOutCirc,
    EaseInCirc,
    EaseOutCubic,
    EaseOutElastic,
};

float Evaluate(Ease ease, float t);

}  // namespace engine::tween
