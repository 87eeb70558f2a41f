// CPU time of a window frame while the screen stands still (the title scene), run under
// a display such as Xvfb: `xvfb-run -a build/bin/bench_window_frame`. The window presents
// only frames that differ from the last one shown; the baseline draws and presents every
// frame, as the window used to. Times are the whole process's CPU time per frame, so
// work the display driver does on its own threads counts too.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "Summary.h"
#include "app/scenes/StartupScenes.h"
#include "engine/loop/Runtime.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/SceneManager.h"

namespace {

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void StillWindow(benchmark::State& state, bool redrawEveryFrame) {
    const auto folder = std::filesystem::temp_directory_path() / ("salvora2-bench-" + std::to_string(::getpid()));
    engine::RuntimeOptions options;
    options.display = engine::RuntimeOptions::Display::Window;
    options.fixedStep = 1.0 / 60.0;
    options.dataFolder = folder;
    options.window.vsync = false;
    {
        engine::Runtime runtime(options);
        if (!runtime.renderer() || !runtime.renderer()->window()) {
            state.SkipWithError("no window could be opened (run under xvfb-run)");
            for (auto _ : state) {
            }
            return;
        }
        app::RegisterStartupScenes();
        engine::SceneManager::LoadScene(app::kFirstScene);
        runtime.RunFrames(120);
        for (auto _ : state) {
            if (redrawEveryFrame) runtime.frameCache().Invalidate();
            const double begin = ProcessCpuSeconds();
            runtime.Step();
            state.SetIterationTime(ProcessCpuSeconds() - begin);
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
void BM_StillWindowFrame(benchmark::State& state) { StillWindow(state, false); }
void BM_StillWindowFrame_redrawn(benchmark::State& state) { StillWindow(state, true); }
BENCHMARK(BM_StillWindowFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StillWindowFrame_redrawn)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

SALVORA_BENCH_MAIN({
    {"unchanged window frame, process CPU", "BM_StillWindowFrame/manual_time", "BM_StillWindowFrame_redrawn/manual_time", 0, 1.0},
})
