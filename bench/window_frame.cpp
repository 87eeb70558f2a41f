// CPU time of the window's frames, run under a display such as Xvfb:
// `xvfb-run -a build/bin/bench_window_frame`. Times are the whole process's CPU time per
// frame, so work the display library does on its own threads counts too; the X server's
// own time per frame is given beside it (xserver_ms) when it is an Xvfb of this session.
//   StillWindowFrame      a title card standing still (only changed frames are drawn)
//   Floor / FloorHearts   the game's floor with a full table, as it runs (figures move),
//                         and with hearts in flight (every frame changes)
//   ItemShop              the item shop open over the floor
//   FloorPaced            three seconds of the floor at the window's own 60 frames a
//                         second: cores is CPU time over wall time
//   BareSdlWindow         a bare SDL program showing a whole window surface each frame
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>

#include "RealScreens.h"
#include "Summary.h"
#include "engine/AtomicFile.h"
#include "engine/loop/Runtime.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "ui/footer/Footer.h"

namespace {

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The Xvfb serving $DISPLAY, when it is one: its CPU seconds so far (negative when unknown).
double XServerCpuSeconds() {
    static const pid_t server = [] {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) return pid_t(0);
        const std::string wanted = std::string(display).substr(0, std::string(display).find('.'));
        DIR* proc = opendir("/proc");
        if (!proc) return pid_t(0);
        pid_t found = 0;
        while (dirent* entry = readdir(proc)) {
            const pid_t pid = pid_t(std::atoi(entry->d_name));
            if (pid <= 0) continue;
            std::string cmdline = engine::ReadWholeFile("/proc/" + std::to_string(pid) + "/cmdline").value_or("");
            std::replace(cmdline.begin(), cmdline.end(), '\0', ' ');
            if (cmdline.find("Xvfb") != std::string::npos && (cmdline + " ").find(wanted + " ") != std::string::npos)
                found = pid;
        }
        closedir(proc);
        return found;
    }();
    if (server <= 0) return -1;
    const std::string stat = engine::ReadWholeFile("/proc/" + std::to_string(server) + "/stat").value_or("");
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; fields >> field; ++i)
        if (i == 14 || i == 15) ticks += std::stod(field);   // utime, stime
    return ticks / double(sysconf(_SC_CLK_TCK));
}

// Times each iteration's frame in process CPU seconds, and reports what was drawn.
template <class Frame>
void CpuPerFrame(benchmark::State& state, engine::Runtime& runtime, Frame frame) {
    engine::FrameCache& cache = runtime.frameCache();
    const auto drawn = cache.drawnFrames();
    const auto pixels = cache.drawnPixels();
    const double server = XServerCpuSeconds();
    for (auto _ : state) {
        const double begin = ProcessCpuSeconds();
        frame();
        state.SetIterationTime(ProcessCpuSeconds() - begin);
    }
    const double n = double(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["drawn_per_frame"] = double(cache.drawnFrames() - drawn) / n;
    state.counters["screens_drawn"] =
        double(cache.drawnPixels() - pixels) / n / double(runtime.renderer()->pixelBounds().area());
    if (server >= 0) state.counters["xserver_ms"] = 1000 * (XServerCpuSeconds() - server) / n;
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

bool NoWindow(benchmark::State& state, engine::Runtime& runtime) {
    if (runtime.renderer() && runtime.renderer()->window()) return false;
    state.SkipWithError("no window could be opened (run under xvfb-run)");
    for (auto _ : state) {
    }
    return true;
}

void StillWindow(benchmark::State& state, bool redrawEveryFrame) {
    const realscreens::FreshFolder folder("window");
    engine::RuntimeOptions options;
    options.display = engine::RuntimeOptions::Display::Window;
    options.fixedStep = 1.0 / 60.0;
    options.dataFolder = folder.path();
    {
        engine::Runtime runtime(options);
        if (NoWindow(state, runtime)) return;
        BuildTitleCard();
        runtime.RunFrames(120);
        CpuPerFrame(state, runtime, [&] {
            if (redrawEveryFrame) runtime.frameCache().Invalidate();
            runtime.Step();
        });
    }
}
void BM_StillWindowFrame(benchmark::State& state) { StillWindow(state, false); }
void BM_StillWindowFrame_redrawn(benchmark::State& state) { StillWindow(state, true); }
BENCHMARK(BM_StillWindowFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StillWindowFrame_redrawn)->UseManualTime()->Unit(benchmark::kMicrosecond);

realscreens::Game& WindowGame() {
    static const realscreens::FreshFolder folder("window-game");
    static const bool seeded = (realscreens::SeedLatePlayer(folder), true);
    static realscreens::Game game(engine::RuntimeOptions::Display::Window, folder);
    (void)seeded;
    static bool filled = false;
    if (!filled && game.runtime().renderer()->window()) game.FillTable();
    filled = true;
    return game;
}

void BM_Floor(benchmark::State& state) {
    realscreens::Game& game = WindowGame();
    if (NoWindow(state, game.runtime())) return;
    CpuPerFrame(state, game.runtime(), [&] { game.Step(); });
}
void BM_FloorHearts(benchmark::State& state) {
    realscreens::Game& game = WindowGame();
    if (NoWindow(state, game.runtime())) return;
    int frame = 0;
    CpuPerFrame(state, game.runtime(), [&] {
        if (++frame % 4 == 0)
            if (Footer* footer = DefaultUI::Footer()) footer->OnClickHeart();
        game.Step();
    });
    game.Settle(400);   // the hearts have gone
}
void BM_ItemShop(benchmark::State& state) {
    realscreens::Game& game = WindowGame();
    if (NoWindow(state, game.runtime())) return;
    game.OpenItemShop();
    CpuPerFrame(state, game.runtime(), [&] { game.Step(); });
    game.CloseMenus();
}
BENCHMARK(BM_Floor)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorHearts)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ItemShop)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The floor as a player has it: the window's own pace, 60 frames a second.
void BM_FloorPaced(benchmark::State& state) {
    realscreens::Game& game = WindowGame();
    if (NoWindow(state, game.runtime())) return;
    constexpr int kFrames = 180;
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double begin = ProcessCpuSeconds();
        game.runtime().Run(kFrames);
        cpu += ProcessCpuSeconds() - begin;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ProcessCpuSeconds() - begin);
    }
    state.counters["cores"] = wall > 0 ? cpu / wall : 0;
    state.counters["fps"] = wall > 0 ? kFrames * double(state.iterations()) / wall : 0;
}
BENCHMARK(BM_FloorPaced)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A bare SDL program of the game's window size: a whole window surface filled and shown
// each frame.
void BM_BareSdlWindow(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    const engine::ScreenRect size = realscreens::GameWindowSize();
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, 0);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) {
        state.SkipWithError("no window surface");
        return;
    }
    int frame = 0;
    const double server = XServerCpuSeconds();
    for (auto _ : state) {
        const double begin = ProcessCpuSeconds();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, Uint8(++frame), 40, 80));
        SDL_UpdateWindowSurface(window);
        state.SetIterationTime(ProcessCpuSeconds() - begin);
    }
    if (server >= 0) state.counters["xserver_ms"] = 1000 * (XServerCpuSeconds() - server) / double(state.iterations());
    SDL_DestroyWindow(window);
}
BENCHMARK(BM_BareSdlWindow)->UseManualTime()->Unit(benchmark::kMicrosecond);

// CPU per frame at 60 frames a second, in cores: the measured frame's ms times 60 / 1000.
constexpr double kHalfCoreMs = 0.5 * 1000.0 / 60.0;

}  // namespace

SALVORA_BENCH_MAIN({
    {"unchanged window frame, process CPU", "BM_StillWindowFrame/manual_time", "BM_StillWindowFrame_redrawn/manual_time", 0, 1.0},
    {"floor in a window (CPU per frame)", "BM_Floor/manual_time", "BM_BareSdlWindow/manual_time", 0, kHalfCoreMs},
    {"floor, hearts in flight (CPU per frame)", "BM_FloorHearts/manual_time", "BM_BareSdlWindow/manual_time", 0, kHalfCoreMs},
    {"item shop in a window (CPU per frame)", "BM_ItemShop/manual_time", "BM_BareSdlWindow/manual_time", 0, kHalfCoreMs},
})
