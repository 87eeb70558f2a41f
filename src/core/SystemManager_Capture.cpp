// Screen captures for sharing: written into datas/ of the data folder, read back as a picture.
#include <filesystem>

#include "core/SystemManager.h"
#include "core/net/WWWClient.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/Url.h"
#include "engine/loop/Application.h"
#include "engine/loop/MainThreadQueue.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Runtime.h"

std::string SystemManager::GetScreenShotPath(const std::string& name) {
    return engine::Application::persistentDataPath() + "/datas/" + name;
}

void SystemManager::TakeCapture(const std::string& name, CaptureDelegate after) {
    SystemManager* manager = Registered();
    if (!manager) {
        engine::Log::Warning("TakeCapture: no SystemManager");
        if (after) engine::MainThreadQueue::Post([after] { after(nullptr); });
        return;
    }
    // The capture is the manager's: it goes on across a scene load.
    CallWaitForOneFrame(manager, [manager, name, after] {
        const std::filesystem::path file = GetScreenShotPath(name);
        engine::CreateFolders(file.parent_path(), engine::FileAccess::OwnerOnly);
        // An older capture of the name must not be read back in place of this one.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        if (engine::Runtime* runtime = engine::Runtime::Current())
            runtime->CaptureScreenshot(file, [file](bool written) {
                if (!written) engine::Log::Warning("The screen capture was not written: " + file.string());
                // It shows the player's name: the player's alone, like the rest of the data folder.
                std::error_code ec;
                if (written) std::filesystem::permissions(file, std::filesystem::perms(0600), ec);
            });
        CallWaitForOneFrame(manager, [name, after] {
            if (SystemManager* current = Registered()) current->StartCoroutine(LoadingCapture(name, after));
        });
    });
}

engine::Routine SystemManager::LoadingCapture(std::string name, CaptureDelegate Completion) {
    const std::string url = engine::FileUrl(GetScreenShotPath(name));
    engine::Log::Info("Loading capture " + url);
    auto request = engine::WebRequest::Get(engine::WebAddress::Configured(url));
    request->Send();
    // Polled frame by frame: a waited-on lambda with captures is a temporary the compiler's
    // coroutines have been seen to destroy twice.
    while (!request->isDone()) co_await engine::WaitForNextFrame{};
    std::shared_ptr<engine::Texture> picture;
    std::string error = request->error();
    if (error.empty()) picture = WWWKit::TextureOf(*request, &error);
    if (!picture) engine::Log::Warning("The capture " + name + " could not be read back: " + error);
    if (Completion) Completion(picture);
}
