// Stamps each wait with the clocks at the moment it is made; resumes awaited completions.
#include <exception>

#include "engine/Log.h"
#include "engine/internal/World.h"
#include "engine/loop/Routine.h"

namespace engine::detail {
namespace {

const Clock& CurrentClock() {
    static const Clock idle;
    World* world = CurrentWorld();
    return world ? world->clock : idle;
}

Wait Stamped(WaitKind kind) {
    Wait wait;
    wait.kind = kind;
    wait.frame = CurrentClock().frame;
    return wait;
}

}  // namespace

Wait MakeWait(WaitForNextFrame) { return Stamped(WaitKind::NextFrame); }

Wait MakeWait(WaitForEndOfFrame) {
    Wait wait = Stamped(WaitKind::EndOfFrame);
    // Past this frame's end-of-frame step (or outside any frame) it means the next frame's.
    World* world = CurrentWorld();
    const Phase phase = world ? world->phase : Phase::Idle;
    if (phase == Phase::Idle || phase >= Phase::EndOfFrame) ++wait.frame;
    return wait;
}

Wait MakeWait(WaitForFixedUpdate) {
    Wait wait;
    wait.kind = WaitKind::FixedUpdate;
    wait.frame = CurrentClock().fixedSteps;
    return wait;
}

Wait MakeWait(WaitForSeconds w) {
    Wait wait = Stamped(WaitKind::Seconds);
    wait.until = CurrentClock().time + double(w.seconds);
    return wait;
}

Wait MakeWait(WaitForSecondsRealtime w) {
    Wait wait = Stamped(WaitKind::Realtime);
    wait.until = CurrentClock().realtime + double(w.seconds);
    return wait;
}

Wait MakeWait(WaitUntil w) {
    Wait wait = Stamped(WaitKind::Until);
    wait.predicate = std::move(w.predicate);
    return wait;
}

Wait MakeWait(WaitWhile w) {
    Wait wait = Stamped(WaitKind::While);
    wait.predicate = std::move(w.predicate);
    return wait;
}

std::uint64_t NextCompletionToken() {
    static std::uint64_t next = 0;
    return ++next;
}

void ResumeCompleted(std::uint64_t routine, std::uint64_t token) {
    if (World* world = CurrentWorld()) world->routines.Complete(routine, token);
}

void LogRoutineFailure() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine stopped on an exception: ") + e.what());
    } catch (...) {
        Log::Error("A routine stopped on an unknown exception");
    }
}

}  // namespace engine::detail
