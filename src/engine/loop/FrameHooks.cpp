#include "engine/loop/FrameHooks.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine::FrameHooks {
namespace {

// Shared, so a running step is kept without copying it while it may add hooks and so
// move the list.
using Step = std::shared_ptr<const std::function<void()>>;

struct Hook {
    HookId id;
    FramePhase phase;
    Step step;
    WeakRef<Object> owner;
    bool owned;
    std::string name;
    bool removed = false;
};

struct Hooks {
    std::vector<Hook> list;
    HookId nextId = 1;
    int running = 0;
    bool anyRemoved = false;
};

Hooks& All() {
    static Hooks hooks;
    return hooks;
}

void Compact(Hooks& hooks) {
    if (hooks.running > 0 || !hooks.anyRemoved) return;
    std::erase_if(hooks.list, [](const Hook& h) { return h.removed; });
    hooks.anyRemoved = false;
}

Step Share(std::function<void()> step) { return std::make_shared<const std::function<void()>>(std::move(step)); }

}  // namespace

HookId Add(FramePhase phase, std::function<void()> step, WeakRef<Object> owner) {
    Hooks& hooks = All();
    const bool owned = bool(owner);
    hooks.list.push_back({hooks.nextId, phase, Share(std::move(step)), std::move(owner), owned, ""});
    return hooks.nextId++;
}

HookId SetNamed(const std::string& name, FramePhase phase, std::function<void()> step) {
    Hooks& hooks = All();
    for (Hook& hook : hooks.list) {
        if (!hook.removed && hook.name == name) {
            hook.phase = phase;
            hook.step = Share(std::move(step));
            return hook.id;
        }
    }
    hooks.list.push_back({hooks.nextId, phase, Share(std::move(step)), {}, false, name});
    return hooks.nextId++;
}

void Remove(HookId id) {
    Hooks& hooks = All();
    for (Hook& hook : hooks.list)
        if (hook.id == id) hook.removed = hooks.anyRemoved = true;
    Compact(hooks);
}

void RemoveNamed(const std::string& name) {
    Hooks& hooks = All();
    for (Hook& hook : hooks.list)
        if (hook.name == name && !name.empty()) hook.removed = hooks.anyRemoved = true;
    Compact(hooks);
}

void Run(FramePhase phase) {
    Hooks& hooks = All();
    ++hooks.running;
    // Hooks added while running wait for the next time their phase comes.
    const std::size_t count = hooks.list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (hooks.list[i].removed || hooks.list[i].phase != phase) continue;
        if (hooks.list[i].owned && !hooks.list[i].owner) {
            hooks.list[i].removed = hooks.anyRemoved = true;
            continue;
        }
        const Step step = hooks.list[i].step;
        if (*step) (*step)();
    }
    --hooks.running;
    Compact(hooks);
}

}  // namespace engine::FrameHooks
