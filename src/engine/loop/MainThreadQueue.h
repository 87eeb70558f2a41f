#pragma once
// Results from outside the frame (store, ads, web, plug-in, worker threads) enter the game
// through this queue: Post may be called from any thread, and the frame loop runs the
// posted calls on the main thread at the start of the next frame, in posting order. So a
// stand-in service never answers inside the caller's call. Calls posted while the queue
// is being run wait for the frame after.
#include <cstddef>
#include <functional>

#include "engine/scene/Object.h"

namespace engine::MainThreadQueue {

void Post(std::function<void()> call);
// Dropped, never called, when target is gone by the time the call runs.
void Post(WeakRef<Object> target, std::function<void()> call);

std::size_t Pending();
// Runs every call posted so far; answers how many ran. The frame loop calls this.
std::size_t RunPending();
// Forgets every pending call (a runtime starting or ending does this).
void Clear();

}  // namespace engine::MainThreadQueue
