#pragma once
// The engine instance: owns every scene object, the frame clock, the routines, the
// drawing backend and the input queue. main creates one and calls Run(); tests create
// one per test (see tests/support/EngineFixture.h) and call Step(). Only one runtime
// exists at a time. Ending it runs the FramePhase::RuntimeEnd hooks, destroys every
// object (persistent ones included, OnDestroy called) and clears the message queue, so
// tests stay isolated. The frame order is listed in engine/loop/FrameHooks.h.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Math.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"

namespace engine {

class FrameCache;

struct RuntimeOptions {
    enum class Display {
        None,      // no drawing at all (fastest; screenshots fail)
        Software,  // headless 1080 x 1920 surface (and band), drawn only when its pixels are asked for
        Window,    // SDL window (falls back to Software, with a log line, when none opens)
    };
    Display display = Display::Software;
    // Software display: draw every frame as a window would (benchmarks of drawing). Off,
    // only the frames read (ReadPixels, screenshots) are drawn, so headless runs cost
    // only the game's own work.
    bool drawEveryFrame = false;
    // Seconds per frame of a simulated clock; nothing means real time (measured per frame).
    std::optional<double> fixedStep = 1.0 / 60.0;
    // Sets engine::DataFolder's override when not empty.
    std::filesystem::path dataFolder;
    // Opens the preference store file in the data folder (tests use TempDataFolder instead).
    bool openPreferences = false;
    // Appends the log to "salvora2.log" in the data folder, the run's first line naming the
    // program (with its version) and the folders it uses.
    bool logToFile = false;
    std::string programName = "salvora2";
    // SIGINT and SIGTERM ask to quit (main only: handlers are process-wide).
    bool handleSignals = false;
    WindowOptions window;
    // The frame alone, or with a band of its own below it for a stand-in (the window
    // then opens that much taller at its scale).
    SurfaceLayout surface;
    Color clearColor = Color::black();
    // Every layout group lays out at every pass, as if something had always changed: for
    // telling a group that records too little (its layout goes stale) from another fault.
    bool layOutEverything = false;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime alive now, or nullptr.
    static Runtime* Current();

    // One frame with the fixed step (or the measured time without one).
    void Step();
    // One frame with this raw step in seconds (clamped to Time::maximumDeltaTime).
    void StepSeconds(double rawDelta);
    // Up to count frames; stops early once the run has quit. Answers the frames run.
    int RunFrames(int count);
    // Frames until quit (window close, signal, Application::Quit), or until maxFrames
    // frames ran when it is above 0. beforeFrame, when given, is told each frame's number
    // (1, 2, ...) before it runs. A window run is paced to about 60 frames a second.
    // Answers the frames run.
    int Run(int maxFrames = 0, const std::function<void(int)>& beforeFrame = {});
    // The quit notification has run; further steps do nothing.
    bool hasQuit() const;
    // SIGINT or SIGTERM when one of them asked the run to quit; 0 otherwise.
    int quitSignal() const;

    const RuntimeOptions& options() const;
    // nullptr when the display is None. While a frame is drawn (the Overlay hooks), the
    // renderer that frame is drawn through.
    Renderer* renderer() const;
    // Decides whether a frame needs drawing at all; benchmarks and tests read its figures.
    FrameCache& frameCache();
    // Replaces how the scene is drawn (default: DrawScene over every root); an empty
    // function restores the default. Overlay hooks still run after it.
    void SetSceneDrawer(std::function<void(Renderer&)> drawer);
    void SetClearColor(Color color);

    // Draws the current state now (unless the target already shows it) and answers its
    // pixels (nothing without a renderer).
    std::optional<PixelBuffer> ReadPixels();
    // The same drawing without reading the pixels back: what a frame costs to make.
    // False when nothing was drawn (no renderer, or the target already showed it).
    bool DrawNow();
    // Draws the current state now and writes it as a PNG: the one call for a shot on demand.
    bool SaveScreenshot(const std::filesystem::path& file, std::string* error = nullptr);
    // Writes this frame as a PNG once it has been drawn (the next frame's when asked after
    // this frame's drawing); done, when given, is told whether the file was written.
    void CaptureScreenshot(const std::filesystem::path& file, std::function<void(bool)> done = {});

    // --- Input, as the window delivers it; tests inject the same way. Events queue up and
    // are handled at the start of the next frame, in order. Positions in reference units.
    void InjectPointerDown(Vec2 position);
    void InjectPointerMove(Vec2 position);
    void InjectPointerUp(Vec2 position);
    void InjectScroll(Vec2 position, Vec2 delta);
    void InjectKeyDown(KeyCode key);
    void InjectKeyUp(KeyCode key);
    void InjectText(std::string utf8);
    // The input method's composition as it stands ("" when it is dropped).
    void InjectComposition(std::string utf8);
    // Focus lost or minimised -> pause(true); both back -> pause(false).
    void InjectFocus(bool focused);
    void InjectMinimized(bool minimized);
    // Like closing the window: Application::Quit.
    void InjectCloseRequest();

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// The fixed drawing area every layout number refers to.
namespace Screen {
inline constexpr int width = 1080;
inline constexpr int height = 1920;
}  // namespace Screen

}  // namespace engine
