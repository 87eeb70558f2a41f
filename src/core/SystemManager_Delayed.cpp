// Callbacks that wait on the persistent manager, so a scene load does not cut them off.
#include "core/SystemManager.h"
#include "engine/Log.h"
#include "engine/loop/Routine.h"

namespace {

engine::Routine RunAfter(engine::WaitForSeconds wait, std::function<void()> act) {
    co_await wait;
    act();
}

engine::Routine RunNextFrame(std::function<void()> act) {
    co_await engine::WaitForNextFrame{};
    act();
}

}  // namespace

void SystemManager::CallWaitForOneFrame(std::function<void()> act) {
    SystemManager* manager = Registered();
    if (!manager || !act) {
        engine::Log::Warning(manager ? "CallWaitForOneFrame without an action" : "CallWaitForOneFrame: no SystemManager");
        return;
    }
    manager->StartCoroutine(RunNextFrame(std::move(act)));
}

void SystemManager::CallWaitForSeconds(float seconds, std::function<void()> act) {
    SystemManager* manager = Registered();
    if (!manager || !act) {
        engine::Log::Warning(manager ? "CallWaitForSeconds without an action" : "CallWaitForSeconds: no SystemManager");
        return;
    }
    manager->StartCoroutine(RunAfter(engine::WaitForSeconds{seconds}, std::move(act)));
}
