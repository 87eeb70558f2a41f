#include "engine/internal/RoutineScheduler.h"

#include <algorithm>

#include "engine/internal/World.h"
#include "engine/scene/Component.h"

namespace engine::detail {
namespace {

// Clock values are sums of float steps; a microsecond of slack keeps "after 1 s at 60 fps"
// on frame 60 instead of 61.
constexpr double kTimeSlack = 1e-6;

bool Ready(const Wait& wait, RoutineStep step, const Clock& clock) {
    switch (step) {
        case RoutineStep::EndOfFrame:
            return wait.kind == WaitKind::EndOfFrame && clock.frame >= wait.frame;
        case RoutineStep::Fixed:
            return wait.kind == WaitKind::FixedUpdate && clock.fixedSteps > wait.frame;
        case RoutineStep::Frame:
            break;
    }
    if (clock.frame <= wait.frame) return false;
    switch (wait.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return clock.time + kTimeSlack >= wait.until;
        case WaitKind::Realtime: return clock.realtime + kTimeSlack >= wait.until;
        case WaitKind::Until: return !wait.predicate || wait.predicate();
        case WaitKind::While: return !wait.predicate || !wait.predicate();
        default: return false;
    }
}

// A host whose destroy is pending is as good as gone: its routines wait for the end of
// the frame, when they die with it, instead of acting once more.
bool HostDying(const Component& host) {
    if (host.IsDestroyPending()) return true;
    for (const GameObject* node = host.gameObject(); node; node = node->parent())
        if (node->IsDestroyPending()) return true;
    return false;
}

}  // namespace

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine, WhenInactive inactive) {
    if (!routine.valid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->inactive = inactive;
    entry->host = host;
    entry->hostRef = host;
    entry->routine = std::move(routine);
    entry->routine.handle_.promise().id = entry->id;
    Entry& ref = *entry;
    entries_.push_back(std::move(entry));
    Resume(ref);
    const RoutineHandle handle(ref.id);
    Collect();
    return handle;
}

void RoutineScheduler::Resume(Entry& entry) {
    ++busy_;
    entry.routine.ResumeLeaf();
    --busy_;
    maybeDone_ = true;
}

void RoutineScheduler::Complete(std::uint64_t id, std::uint64_t token) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [id](const auto& e) { return e->id == id; });
    if (found == entries_.end()) return;
    Entry& entry = **found;
    if (entry.stopped || entry.routine.finished()) return;
    const Wait& wait = entry.routine.CurrentWait();
    if (wait.kind != WaitKind::Completion || wait.token != token) return;
    if (!entry.hostRef || HostDying(*entry.hostRef)) return;
    Resume(entry);
    Collect();
}

void RoutineScheduler::Stop(std::uint64_t id) {
    for (auto& entry : entries_)
        if (entry->id == id) entry->stopped = maybeDone_ = true;
    Collect();
}

void RoutineScheduler::StopAllFor(const Component* host) {
    for (auto& entry : entries_)
        if (entry->host == host) entry->stopped = maybeDone_ = true;
    Collect();
}

void RoutineScheduler::StopForDeactivated(const Component* host) {
    for (auto& entry : entries_)
        if (entry->host == host && entry->inactive == WhenInactive::Stop) entry->stopped = maybeDone_ = true;
    Collect();
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    for (const auto& entry : entries_)
        if (entry->id == id) return !entry->stopped && !entry->routine.finished();
    return false;
}

std::size_t RoutineScheduler::Count() const {
    return std::size_t(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
        return !e->stopped && !e->routine.finished();
    }));
}

void RoutineScheduler::Step(RoutineStep step, const Clock& clock) {
    ++busy_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.stopped || entry.routine.finished()) continue;
        if (!entry.hostRef) {
            entry.stopped = maybeDone_ = true;
            continue;
        }
        if (HostDying(*entry.hostRef)) continue;
        if (Ready(entry.routine.CurrentWait(), step, clock)) Resume(entry);
    }
    --busy_;
    Collect();
}

void RoutineScheduler::Collect() {
    if (busy_ > 0 || !maybeDone_) return;
    maybeDone_ = false;
    // Destroying a frame may run destructors that stop or start routines; take the dead
    // ones out first so the list is consistent while they run.
    std::vector<std::unique_ptr<Entry>> dead;
    for (auto& entry : entries_)
        if (entry->stopped || entry->routine.finished()) dead.push_back(std::move(entry));
    std::erase(entries_, nullptr);
    ++busy_;
    dead.clear();
    --busy_;
}

void RoutineScheduler::Clear() {
    for (auto& entry : entries_) entry->stopped = maybeDone_ = true;
    const int saved = busy_;
    busy_ = 0;
    Collect();
    busy_ = saved;
}

}  // namespace engine::detail
