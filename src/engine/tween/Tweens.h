#pragma once
// Tweens of scene nodes and graphics. Each is bound to its node: it is dropped, with
// its callbacks, once the node is destroyed, and Kill(node) stops every tween of the
// node where it stands. The start values are taken when the tween starts (after its
// delay, after the start callback), so a start callback may set them. Positions are
// local (the pivot in the parent's space); rotations are degrees. Configure the
// returned handle at once:
//
//   engine::Tweens::ScaleTo(frame, {1, 1}, 0.5f).SetEase(engine::tween::Ease::EaseOutBack);
//   engine::Tweens::MoveToY(text, 224, 0.75f).SetEase(Ease::EaseOutCubic).OnComplete(...);
//   engine::Tweens::AlphaTo(handle, 1, 0.25f).SetUnscaled();
//
// The frame loop steps them after LateUpdate, scaled tweens with the scaled frame time
// and unscaled ones with the real one.
#include <functional>

#include "engine/render/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;
class Graphic;
class Object;

namespace Tweens {

using tween::TweenHandle;

TweenHandle ScaleTo(GameObject* target, Vec2 to, float duration);
TweenHandle MoveTo(GameObject* target, Vec2 to, float duration);
TweenHandle MoveToX(GameObject* target, float x, float duration);
TweenHandle MoveToY(GameObject* target, float y, float duration);
// About z (in the screen's plane) or about the node's vertical axis (a card turning round).
enum class Axis { Z, Y };
TweenHandle RotateTo(GameObject* target, float degrees, float duration, Axis axis = Axis::Z);
// Turns by whole turns (1 = 360 degrees) from where it stands.
TweenHandle RotateBy(GameObject* target, float turns, float duration, Axis axis = Axis::Z);
TweenHandle ColorTo(Graphic* target, Color to, float duration);
TweenHandle AlphaTo(Graphic* target, float alpha, float duration);
// from -> to, handed to onUpdate every step, for as long as owner lives.
TweenHandle Value(Object* owner, float from, float to, float duration, std::function<void(float)> onUpdate);
// Random jolts up to amount that die down over the duration; the start value is
// restored at the end (and stays as it stands when killed).
TweenHandle ShakePosition(GameObject* target, Vec2 amount, float duration);
TweenHandle ShakeScale(GameObject* target, Vec2 amount, float duration);
TweenHandle ShakeRotation(GameObject* target, float degrees, float duration);

// Stops every tween of the node (and of its graphics) where it stands.
void Kill(GameObject* target);
bool IsTweening(GameObject* target);

}  // namespace Tweens
}  // namespace engine
