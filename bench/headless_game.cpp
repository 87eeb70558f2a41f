// Game time a headless run gets through per second of real time: the shell (managers,
// interface root) with the title scene, stepped at 1/60 s. Headless frames are drawn only
// when someone reads them; the baseline draws every frame, as headless runs used to.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Summary.h"
#include "app/scenes/StartupScenes.h"
#include "engine/DataFolder.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace {

void TitleScene(benchmark::State& state, bool drawEveryFrame) {
    const auto folder = std::filesystem::temp_directory_path() / ("salvora2-bench-" + std::to_string(::getpid()));
    engine::RuntimeOptions options;
    options.display = engine::RuntimeOptions::Display::Software;
    options.fixedStep = 1.0 / 60.0;
    options.dataFolder = folder;
    options.drawEveryFrame = drawEveryFrame;
    {
        engine::Runtime runtime(options);
        app::RegisterStartupScenes();
        engine::SceneManager::LoadScene(app::kFirstScene);
        runtime.RunFrames(120);   // start-up settles
        for (auto _ : state) runtime.Step();
        // Game seconds per real second: what the summary's ratio shows against real time.
        state.counters["game_x_realtime"] =
            benchmark::Counter(double(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
void BM_TitleSceneFrame_headless(benchmark::State& state) { TitleScene(state, false); }
void BM_TitleSceneFrame_drawn(benchmark::State& state) { TitleScene(state, true); }
BENCHMARK(BM_TitleSceneFrame_headless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TitleSceneFrame_drawn)->Unit(benchmark::kMicrosecond);

// One frame of game time (1/60 s), for the summary: 2,000 x real time is a frame in 8.3 us.
void BM_RealTimeOfOneFrame(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(1.0 / 60.0);
}
BENCHMARK(BM_RealTimeOfOneFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace

SALVORA_BENCH_MAIN({
    {"title scene frame, headless (vs. drawn)", "BM_TitleSceneFrame_headless", "BM_TitleSceneFrame_drawn", 0, 0},
    {"title scene frame vs. 1/60 s of game time", "BM_TitleSceneFrame_headless", "BM_RealTimeOfOneFrame/iterations:1/manual_time", 0, 0, 2000},
})
