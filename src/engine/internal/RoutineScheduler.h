#pragma once
// Holds the running routines of a runtime and resumes them when their waits are met.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/scene/Object.h"

namespace engine {
class Component;
}

namespace engine::detail {

struct Clock;

enum class RoutineStep { Frame, EndOfFrame, Fixed };
// Whether deactivating the host's object stops the routine (a routine) or not (a call
// held by the component).
enum class WhenInactive { Stop, Keep };

class RoutineScheduler {
public:
    RoutineHandle Start(Component* host, Routine routine, WhenInactive inactive = WhenInactive::Stop);
    void Stop(std::uint64_t id);
    void StopAllFor(const Component* host);
    // The host's object was deactivated: its routines stop, its held calls stay.
    void StopForDeactivated(const Component* host);
    bool IsRunning(std::uint64_t id) const;
    std::size_t Count() const;

    // The completion a routine awaits has come: it goes on now, unless it was stopped, waits
    // for something else by now, or its host is gone or going.
    void Complete(std::uint64_t id, std::uint64_t token);
    // Resumes every routine whose wait is met at this step of the frame.
    void Step(RoutineStep step, const Clock& clock);
    // Destroys the frames of stopped and finished routines, unless one is running.
    void Collect();
    // Destroys every routine now (runtime end).
    void Clear();

private:
    struct Entry {
        std::uint64_t id = 0;
        const Component* host = nullptr;
        WeakRef<Component> hostRef;
        Routine routine;
        WhenInactive inactive = WhenInactive::Stop;
        bool stopped = false;
    };
    void Resume(Entry& entry);

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    int busy_ = 0;  // > 0 while a routine runs or the entries are being walked
    bool maybeDone_ = false;  // a routine was stopped or resumed (and may have ended) since the last Collect
};

}  // namespace engine::detail
