#include "engine/loop/FrameHooks.h"

#include <algorithm>
#include <vector>

namespace engine::FrameHooks {
namespace {

struct Hook {
    HookId id;
    FramePhase phase;
    std::function<void()> step;
    WeakRef<Object> owner;
    bool owned;
    std::string name;
    bool removed = false;
};

struct Hooks {
    std::vector<Hook> list;
    HookId nextId = 1;
    int running = 0;
};

Hooks& All() {
    static Hooks hooks;
    return hooks;
}

void Compact(Hooks& hooks) {
    if (hooks.running == 0) std::erase_if(hooks.list, [](const Hook& h) { return h.removed; });
}

}  // namespace

HookId Add(FramePhase phase, std::function<void()> step, WeakRef<Object> owner) {
    Hooks& hooks = All();
    const bool owned = bool(owner);
    hooks.list.push_back({hooks.nextId, phase, std::move(step), std::move(owner), owned, ""});
    return hooks.nextId++;
}

HookId SetNamed(const std::string& name, FramePhase phase, std::function<void()> step) {
    Hooks& hooks = All();
    for (Hook& hook : hooks.list) {
        if (!hook.removed && hook.name == name) {
            hook.phase = phase;
            hook.step = std::move(step);
            return hook.id;
        }
    }
    hooks.list.push_back({hooks.nextId, phase, std::move(step), {}, false, name});
    return hooks.nextId++;
}

void Remove(HookId id) {
    Hooks& hooks = All();
    for (Hook& hook : hooks.list)
        if (hook.id == id) hook.removed = true;
    Compact(hooks);
}

void RemoveNamed(const std::string& name) {
    Hooks& hooks = All();
    for (Hook& hook : hooks.list)
        if (hook.name == name && !name.empty()) hook.removed = true;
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
            hooks.list[i].removed = true;
            continue;
        }
        // Copy: the step may add hooks and so move the list.
        const std::function<void()> step = hooks.list[i].step;
        if (step) step();
    }
    --hooks.running;
    Compact(hooks);
}

}  // namespace engine::FrameHooks
