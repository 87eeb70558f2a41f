#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::tween {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float kBack = 1.70158f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::EaseOutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::EaseInOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::EaseOutBack: {
            const float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::EaseInBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::EaseInQuint: return t * t * t * t * t;
        case Ease::EaseOutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::EaseInCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::EaseOutCubic: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::EaseOutElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            constexpr float period = 2 * std::numbers::pi_v<float> / 3;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * period) + 1;
        }
    }
    return t;
}

}  // namespace engine::tween
