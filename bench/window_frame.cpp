// CPU time of a window frame while the screen stands still (a title card), run under
// a display such as Xvfb: `xvfb-run -a build/bin/bench_window_frame`. The window presents
// only frames that differ from the last one shown; the baseline draws and presents every
// frame, as the window used to. Times are the whole process's CPU time per frame, so
// work the display driver does on its own threads counts too.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>

#include "Summary.h"
#include "engine/loop/Runtime.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"

namespace {

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A still title card: a backdrop, the title and a line under it. (The start-up scene
// itself never stands still: its meter and indicator move while the content loads.)
void BuildTitleCard() {
    using namespace engine;
    Canvas* canvas = Canvas::Create("TitleCanvas");
    GameObject* backdrop = GameObject::Create("Backdrop", canvas->gameObject());
    backdrop->transform().StretchToParent();
    backdrop->AddComponent<Image>()->color = Color{0.12f, 0.1f, 0.2f, 1};
    const auto label = [&](const char* name, const std::string& text, int size, float y) {
        GameObject* node = GameObject::Create(name, canvas->gameObject());
        node->transform().anchoredPosition = {0, y};
        node->transform().sizeDelta = {1000, 200};
        auto* widget = node->AddComponent<Text>();
        widget->fontSize = size;
        widget->alignment = TextAnchor::MiddleCenter;
        widget->SetText(text);
    };
    label("Title", "Salvora２", 120, 200);
    label("Caption", "タップしてスタート", 48, -300);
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
        BuildTitleCard();
        runtime.RunFrames(120);
        const auto drawnBefore = runtime.frameCache().drawnFrames();
        for (auto _ : state) {
            if (redrawEveryFrame) runtime.frameCache().Invalidate();
            const double begin = ProcessCpuSeconds();
            runtime.Step();
            state.SetIterationTime(ProcessCpuSeconds() - begin);
        }
        // Near 0 on a still screen; near 1 means the screen moved and every frame was drawn.
        state.counters["drawn_per_frame"] = double(runtime.frameCache().drawnFrames() - drawnBefore) /
                                            double(std::max<std::int64_t>(state.iterations(), 1));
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
