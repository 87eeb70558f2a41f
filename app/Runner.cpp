#include "app/Runner.h"

#include <SDL.h>

#include <iostream>

#include "app/scenes/StartupScenes.h"
#include "engine/DataFolder.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace app {

namespace {

int RunWithEngine(const RunnerOptions& options) {
    if (options.dataDir) engine::DataFolder::SetOverride(*options.dataDir);
    if (!engine::DataFolder::Ensure()) {
        std::cerr << "salvora2: cannot use the data folder " << engine::DataFolder::Path() << "\n";
        return kExitFailure;
    }
    if (options.lang) engine::Device::SetLocaleOverride(*options.lang);

    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.display =
        options.headless ? engine::RuntimeOptions::Display::Software : engine::RuntimeOptions::Display::Window;
    // Headless runs are simulated at a fixed step; a window follows the clock unless told.
    runtimeOptions.fixedStep = options.step ? options.step : options.headless ? std::optional(1.0 / 60.0) : std::nullopt;
    runtimeOptions.openPreferences = true;
    runtimeOptions.logToFile = true;
    runtimeOptions.handleSignals = true;

    engine::Runtime runtime(runtimeOptions);
    RegisterStartupScenes();
    engine::SceneManager::LoadScene(kFirstScene);

    // The screenshot is taken in the frame asked for (by default the last one); a run
    // that ends before it (quit, closed window) saves what is on screen at the end.
    const std::optional<int> shotFrame = options.screenshotFrame ? options.screenshotFrame : options.frames;
    enum class Shot { None, Pending, Written, Failed } shot = options.screenshot ? Shot::Pending : Shot::None;
    const int frames = runtime.Run(options.frames.value_or(0), [&](int frame) {
        if (shot == Shot::Pending && shotFrame && frame == *shotFrame)
            runtime.CaptureScreenshot(*options.screenshot, [&](bool written) { shot = written ? Shot::Written : Shot::Failed; });
    });
    if (shot == Shot::Pending) {
        std::string error;
        shot = runtime.SaveScreenshot(*options.screenshot, &error) ? Shot::Written : Shot::Failed;
        if (shot == Shot::Failed) engine::Log::Error("Screen capture " + options.screenshot->string() + " failed: " + error);
    }
    engine::Log::Info("salvora2 ran " + std::to_string(frames) + " frames");
    if (shot == Shot::Failed) {
        std::cerr << "salvora2: the screenshot could not be written to " << *options.screenshot << "\n";
        return kExitFailure;
    }
    if (shot == Shot::Written) engine::Log::Info("Screenshot written to " + options.screenshot->string());
    return kExitOk;
}

}  // namespace

int RunGame(const RunnerOptions& options) {
    const int code = RunWithEngine(options);
    // The process ends here: let SDL release what it holds (display and bus connections).
    SDL_Quit();
    return code;
}

}  // namespace app
