#pragma once
// Extra per-frame steps that layers above the core plug in (tweens, animation, overlays).
// Hooks are process-wide, so they serve every runtime a test creates; a hook with an
// owner is dropped once the owner is gone.
//
// Frame order:
//   1 time step                      6 routines (next frame, seconds, conditions)
//   2 input events, then the queue   7 LateUpdate
//     (MainThreadQueue)               8 FramePhase::Animate hooks (tweens, animation)
//   3 Start of new components        9 draw: scene, then FramePhase::Overlay hooks
//   4 fixed steps: FixedUpdate and   10 end-of-frame waits, FramePhase::EndOfFrame hooks
//     fixed-step waits               11 deferred destroys
//   5 Update                         12 scene loads, quit notification, preference flush
//
//   engine::FrameHooks::SetNamed("tween", engine::FramePhase::Animate, [] { Tweens::StepAll(); });
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Object.h"

namespace engine {

enum class FramePhase {
    AfterInput,   // after input events and queued calls, before Start
    Animate,      // after LateUpdate: tweens and animation advance here
    Overlay,      // after the scene is drawn (Runtime::renderer() is drawing this frame); only in
                  // frames that are drawn: every window frame, headless only frames read
    EndOfFrame,   // after the end-of-frame waits, before deferred destroys
    RuntimeEnd,   // once, when a runtime ends, before its objects are destroyed
};

namespace FrameHooks {

using HookId = std::uint64_t;

// Hooks of one phase run in the order they were added.
HookId Add(FramePhase phase, std::function<void()> step, WeakRef<Object> owner = {});
// Adds the hook once: a second call with the same name replaces the step in place.
HookId SetNamed(const std::string& name, FramePhase phase, std::function<void()> step);
void Remove(HookId id);
void RemoveNamed(const std::string& name);

// For the frame loop.
void Run(FramePhase phase);

}  // namespace FrameHooks

}  // namespace engine
