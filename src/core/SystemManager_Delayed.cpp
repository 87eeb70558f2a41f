// Delayed callbacks, held by the caller's object: they die with it.
#include "core/SystemManager.h"
#include "engine/Log.h"

namespace {

bool CanCall(const char* what, engine::Component* caller, const std::function<void()>& act) {
    if (caller && act) return true;
    engine::Log::Warning(std::string(what) + (caller ? " without an action" : ": no caller"));
    return false;
}

}  // namespace

engine::Component* SystemManager::PersistentHost() { return Registered(); }

void SystemManager::CallWaitForOneFrame(engine::Component* caller, std::function<void()> act) {
    if (CanCall("CallWaitForOneFrame", caller, act)) caller->CallNextFrame(std::move(act));
}

void SystemManager::CallWaitForSeconds(engine::Component* caller, float seconds, std::function<void()> act) {
    if (CanCall("CallWaitForSeconds", caller, act)) caller->CallAfter(seconds, std::move(act));
}
