#include "core/capture/ScreenCapture.h"

#include <filesystem>

#include "core/net/WWWClient.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Url.h"
#include "engine/loop/Application.h"
#include "engine/loop/Runtime.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"

std::string ScreenCapture::PathOf(const std::string& name) {
    return engine::Application::persistentDataPath() + "/datas/" + name;
}

void ScreenCapture::Take(const std::string& name, Delegate after) { owner_.StartCoroutine(TakeThenLoad(name, std::move(after))); }

engine::Routine ScreenCapture::TakeThenLoad(std::string name, Delegate after) {
    co_await engine::WaitForNextFrame{};
    const std::filesystem::path file = PathOf(name);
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
    co_await engine::WaitForNextFrame{};
    co_await Load(std::move(name), std::move(after));
}

engine::Routine ScreenCapture::Load(std::string name, Delegate completion) {
    const std::string url = engine::FileUrl(PathOf(name));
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
    if (completion) completion(picture);
}
