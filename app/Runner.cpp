#include "app/Runner.h"

#include <SDL.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/FirstFrameLog.h"
#include "app/KnownSettings.h"
#include "app/play/StepExecutor.h"
#include "app/scenes/StartupScenes.h"
#include "core/SystemManager.h"
#include "core/Utilities/Orvell/Encryption/AES.h"
#include "core/Utilities/PlayerSettingsValue.h"
#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/WallClock.h"
#include "engine/loop/Application.h"
#include "engine/loop/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "platform/StandIns.h"

namespace app {

namespace {

// The script, read before anything starts so a typo fails at once.
struct Script {
    std::vector<play::Step> steps;
    std::string error;
};

Script ReadPlayScript(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return {{}, "the script " + file.string() + " is a folder, not a file"};
    errno = 0;
    const auto text = engine::ReadWholeFile(file);
    if (!text)
        return {{}, "cannot read the script " + file.string() + (errno ? std::string(": ") + std::strerror(errno) : "")};
    auto read = play::ReadScript(*text);
    if (!read.ok()) return {{}, file.string() + ":" + std::to_string(read.errorLine) + ": " + read.error};
    return {std::move(read.steps), {}};
}

// --lang names a language the game has no texts in: say which one it shows instead.
void SayWhenTheLanguageFallsBack(const std::string& code) {
    const int asked = engine::Device::LanguageFromLocale(code);
    if (asked == engine::Device::kJapanese ||
        SystemManager::LanguageFromDevice(asked) != SystemManager::SupportLanguages::Japanase)
        return;
    const std::string language =
        asked == engine::Device::kUnknown ? "'" + code + "'" : engine::Device::LanguageName(asked);
    std::cerr << "salvora2: the game has no texts in " << language
              << "; it is shown in Japanese (it has ja, en, zh_CN and zh_TW)\n";
}

struct RunEnd {
    int code = kExitOk;
    int signal = 0;  // SIGINT or SIGTERM ended the run
};

RunEnd RunWithEngine(const RunnerOptions& options) {
    Script script;
    if (options.play) {
        script = ReadPlayScript(*options.play);
        if (!script.error.empty()) {
            std::cerr << "salvora2: " << script.error << "\n";
            return {kExitFailure};
        }
    }
    if (options.dataDir) engine::DataFolder::SetOverride(*options.dataDir);
    // Said once, before anything starts: a folder that takes no files would fail every save.
    std::string why;
    if (!engine::DataFolder::Ensure()) why = "it cannot be made";
    else engine::DataFolder::Writable(&why);
    if (!why.empty()) {
        std::cerr << "salvora2: cannot use the data folder " << engine::DataFolder::Path().string() << ": " << why << "\n";
        return {kExitFailure};
    }
    // A save sealed with other settings is no save: a cipher setting that is no key stops
    // the game before the file is touched.
    if (const std::string problem = Utilities::Orvell::Encryption::AES::SettingsProblem(); !problem.empty()) {
        std::cerr << "salvora2: " << problem << "; the save file is left as it is\n";
        return {kExitFailure};
    }
    // Without its content the start-up could only blame the network.
    if (const std::string missing = Utilities::PlayerSettingsValue::MissingContentMessage(); !missing.empty()) {
        std::cerr << "salvora2: " << missing << "\n";
        return {kExitFailure};
    }
    if (options.lang) {
        engine::Device::SetLocaleOverride(*options.lang);
        SayWhenTheLanguageFallsBack(*options.lang);
    }

    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.display =
        options.headless ? engine::RuntimeOptions::Display::Software : engine::RuntimeOptions::Display::Window;
    // Headless runs are simulated at a fixed step; a window follows the clock unless told.
    runtimeOptions.fixedStep = options.step ? options.step : options.headless ? std::optional(1.0 / 60.0) : std::nullopt;
    runtimeOptions.openPreferences = true;
    runtimeOptions.logToFile = true;
    runtimeOptions.programName = std::string("salvora2 ") + Utilities::PlayerSettingsValue::BUNDLE_VERSION;
    runtimeOptions.handleSignals = true;
    runtimeOptions.window.icon = Utilities::PlayerSettingsValue::ContentFolder() / "Resources/Icons/salvora2-256.png";
    // The test-mode banner gets a band of its own below the game's frame.
    runtimeOptions.surface = platform::StandInSurfaceLayout();

    // The local clock starts at --clock; under a fixed step it moves on with the stepped
    // time, so an hour of simulated play is an hour on the clock.
    const bool clockFollowsRun = options.clock || runtimeOptions.fixedStep;
    engine::WallClock::Set(options.clock.value_or(engine::WallClock::Now()));
    if (!clockFollowsRun) engine::WallClock::UseSystemClock();
    double clockRealtime = 0.0;

    engine::Runtime runtime(runtimeOptions);
    engine::Settings::WarnAboutUnknownNames(KnownSettings());
    engine::Log::Info("Content from " + Utilities::PlayerSettingsValue::ContentFolder().string());
    if (runtime.renderer() && runtime.renderer()->window()) LogFirstWindowFrame();
    RegisterStartupScenes();
    engine::SceneManager::LoadScene(kFirstScene);

    std::optional<play::StepExecutor> player;
    if (options.play) player.emplace(std::move(script.steps), options.play->string(), runtime);
    // Headless, the run ends with the script; a window stays open for the player.
    const bool endWithScript = options.headless;

    // The screenshot is taken in the frame asked for (by default the last one); a run
    // that ends before it (quit, closed window) saves what is on screen at the end.
    const std::optional<int> shotFrame = options.screenshotFrame ? options.screenshotFrame : options.frames;
    enum class Shot { None, Pending, Written, Failed } shot = options.screenshot ? Shot::Pending : Shot::None;
    int frames = runtime.Run(options.frames.value_or(0), [&](int frame) {
        if (clockFollowsRun) {
            const double now = engine::Time::realtimeSinceStartupAsDouble();
            engine::WallClock::Advance(engine::TimeSpan::FromSeconds(now - clockRealtime));
            clockRealtime = now;
        }
        if (shot == Shot::Pending && shotFrame && frame == *shotFrame)
            runtime.CaptureScreenshot(*options.screenshot, [&](bool written) { shot = written ? Shot::Written : Shot::Failed; });
        if (player) {
            // A script without steps is finished before its first frame.
            if (!player->finished() && !player->failed()) player->BeforeFrame();
            if (player->failed() || (player->finished() && endWithScript)) engine::Application::Quit();
        }
    });
    if (player)
        player->RunEnded(runtime.hasQuit() ? "the run was quit" : "the run ended after " + std::to_string(frames) + " frames");
    // The end of --frames leaves through the quit path too, so the game saves as on any exit.
    if (!runtime.hasQuit()) {
        engine::Application::Quit();
        runtime.Step();
        ++frames;
    }
    if (shot == Shot::Pending) {
        std::string error;
        shot = runtime.SaveScreenshot(*options.screenshot, &error) ? Shot::Written : Shot::Failed;
        if (shot == Shot::Failed) engine::Log::Error("Screen capture " + options.screenshot->string() + " failed: " + error);
    }
    engine::Log::Info("salvora2 ran " + std::to_string(frames) + " frames");
    const int signal = runtime.quitSignal();
    if (shot == Shot::Failed) {
        std::cerr << "salvora2: the screenshot could not be written to " << *options.screenshot << "\n";
        return {kExitFailure, signal};
    }
    if (shot == Shot::Written) engine::Log::Info("Screenshot written to " + options.screenshot->string());
    if (player && player->failed()) {
        std::cerr << "salvora2: " << player->failure() << "\n";
        return {kExitFailure, signal};
    }
    return {kExitOk, signal};
}

}  // namespace

int RunGame(const RunnerOptions& options) {
    const RunEnd end = RunWithEngine(options);
    // The process ends here: let SDL release what it holds (display and bus connections).
    SDL_Quit();
    if (end.signal) {
        // Saved and closed; now end as the signal would have, so a shell or a script that
        // started the game sees it was interrupted (130 for SIGINT, 143 for SIGTERM).
        std::cout.flush();
        std::signal(end.signal, SIG_DFL);
        std::raise(end.signal);
        return 128 + end.signal;
    }
    return end.code;
}

}  // namespace app
