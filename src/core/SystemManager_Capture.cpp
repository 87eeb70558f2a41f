// The capture calls the game makes, over the manager's capture service (core/capture/ScreenCapture.h).
#include "core/SystemManager.h"
#include "engine/Log.h"
#include "engine/loop/MainThreadQueue.h"

std::string SystemManager::GetScreenShotPath(const std::string& name) { return ScreenCapture::PathOf(name); }

void SystemManager::TakeCapture(const std::string& name, CaptureDelegate after) {
    SystemManager* manager = Registered();
    if (!manager) {
        engine::Log::Warning("TakeCapture: no SystemManager");
        if (after) engine::MainThreadQueue::Post([after] { after(nullptr); });
        return;
    }
    manager->capture_.Take(name, std::move(after));
}

engine::Routine SystemManager::LoadingCapture(std::string name, CaptureDelegate Completion) {
    return ScreenCapture::Load(std::move(name), std::move(Completion));
}
