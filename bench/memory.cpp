// Resident memory of the game after each screen, headless and in a window, beside a bare
// SDL window, each measured in a process of its own (forked before anything starts):
// the start-up's title screen, the floor with a full table, then after each menu opened (and closed
// again): item shop, product menu, shop remodel, customers, chat, album, its carousel,
// paid-currency shop, settings, information page. The window rows need a display:
// `xvfb-run -a build/bin/bench_memory`.
// At the end the font files' resident pages are counted (they are mapped, so they count in
// the resident figure only while the kernel keeps them), then the fonts are closed and the
// heap trimmed: "without font faces" is what stays.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "RealScreens.h"
#include "engine/text/Fonts.h"

namespace {

using Samples = std::vector<std::pair<std::string, double>>;

// A line of /proc/self/status in MB: VmRSS (resident now) or VmHWM (the most resident).
double StatusMb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
    return 0;
}
double ResidentMb() { return StatusMb("VmRSS"); }

// Runs work in a child process and answers what it measured (nothing when it failed).
Samples InChild(const std::function<Samples()>& work) {
    int pipes[2];
    if (pipe(pipes) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipes[0]);
        std::ostringstream out;
        for (const auto& [what, mb] : work()) out << what << '\t' << mb << '\n';
        const std::string text = out.str();
        if (write(pipes[1], text.data(), text.size()) < 0) _exit(1);
        _exit(0);
    }
    close(pipes[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(pipes[0], buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
    close(pipes[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    Samples samples;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (const auto tab = line.find('\t'); tab != std::string::npos)
            samples.emplace_back(line.substr(0, tab), std::stod(line.substr(tab + 1)));
    return samples;
}

// Resident pages of the font files the process maps (read in place, counted in VmRSS
// while they are resident; the kernel may drop them at any time).
double MappedFontMb() {
    std::ifstream smaps("/proc/self/smaps");
    double kb = 0;
    bool font = false;
    for (std::string line; std::getline(smaps, line);) {
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') != std::string::npos &&
            line.find(':') > line.find(' ')) {
            font = line.find(".ttc") != std::string::npos || line.find(".otf") != std::string::npos ||
                   line.find(".ttf") != std::string::npos;
        } else if (font && line.rfind("Rss:", 0) == 0) {
            kb += std::stod(line.substr(4));
        }
    }
    return kb / 1024.0;
}

// Writes a late player into the folder from a process of its own.
void Seed(const std::filesystem::path& folder) {
    InChild([&] {
        realscreens::SeedLatePlayer(folder);
        return Samples{};
    });
}

Samples WalkScreens(engine::RuntimeOptions::Display display, const std::filesystem::path& folder) {
    Samples samples{{"title", 0.0}};
    {
        // The start-up's title screen, as it is left for the floor.
        realscreens::Game game(display, folder, [&] {
            if (realscreens::Game::Shows("InitCanvas/Mark")) samples.front().second = ResidentMb();
        });
        if (!game.ok() || (display == engine::RuntimeOptions::Display::Window && !game.runtime().renderer()->window()))
            return {};
        game.FillTable();
        game.Settle(120);
        samples.emplace_back("floor", ResidentMb());
        const std::pair<const char*, std::function<void()>> menus[] = {
            {"item shop", [&] { game.OpenItemShop(); }},
            {"product menu", [&] { DefaultUI::ShowProductMenu(), game.Settle(90); }},
            {"shop remodel", [&] { DefaultUI::ShowShop(), game.Settle(90); }},
            {"customers", [&] { DefaultUI::ShowCustomer(), game.Settle(90); }},
            {"chat", [&] { DefaultUI::ShowChat(), game.Settle(90); }},
            {"album", [&] { game.OpenAlbum(); }},
            {"carousel", [&] { game.OpenAlbum(), game.OpenCarousel(); }},
            {"dia shop", [&] { DefaultUI::ShowDiaItems(), game.Settle(90); }},
            {"settings", [&] { DefaultUI::ShowSettings(), game.Settle(90); }},
        };
        for (const auto& [name, open] : menus) {
            open();
            game.CloseMenus();
            game.Settle(30);
            samples.emplace_back(name, ResidentMb());
        }
        game.OpenInformation();
        samples.emplace_back("information page", ResidentMb());
        samples.emplace_back("peak", StatusMb("VmHWM"));
        samples.emplace_back("font pages mapped", MappedFontMb());
        engine::text::Fonts::CloseAll();
        malloc_trim(0);
        samples.emplace_back("without font faces", ResidentMb());
    }
    return samples;
}

// A bare SDL program: a window of the game's size shown through its own surface (as the
// game shows its frames), or through SDL's default renderer.
Samples BareSdlWindow(bool withRenderer) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return {};
    const engine::ScreenRect size = realscreens::GameWindowSize();
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, 0);
    if (!window) return {};
    SDL_Renderer* renderer = withRenderer ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    for (int frame = 0; frame < 60; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        if (renderer) {
            SDL_SetRenderDrawColor(renderer, Uint8(frame * 4), 40, 80, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        } else if (SDL_Surface* surface = SDL_GetWindowSurface(window)) {
            SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, Uint8(frame * 4), 40, 80));
            SDL_UpdateWindowSurface(window);
        }
        SDL_Delay(16);
    }
    Samples samples{{"window", ResidentMb()}};
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return samples;
}

std::map<std::string, Samples>& Results() {
    static std::map<std::string, Samples> results;
    return results;
}

void Report(benchmark::State& state, const std::string& row, const Samples& samples) {
    if (samples.empty()) {
        state.SkipWithError("nothing measured (a window needs a display: run under xvfb-run)");
        return;
    }
    Results()[row] = samples;
    for (const auto& [what, mb] : samples) {
        std::string name = what;
        std::replace(name.begin(), name.end(), ' ', '_');
        state.counters[name + "_MB"] = mb;
    }
}

void Resident(benchmark::State& state, const char* row, engine::RuntimeOptions::Display display) {
    for (auto _ : state) {
        const realscreens::FreshFolder folder("memory");
        Seed(folder);
        Report(state, row, InChild([&] { return WalkScreens(display, folder); }));
    }
}
void BM_Resident_headless(benchmark::State& state) { Resident(state, "headless", engine::RuntimeOptions::Display::Software); }
void BM_Resident_window(benchmark::State& state) { Resident(state, "window", engine::RuntimeOptions::Display::Window); }
void BM_Resident_bareSdlWindow(benchmark::State& state) {
    for (auto _ : state) Report(state, "bare SDL window (surface)", InChild([] { return BareSdlWindow(false); }));
}
void BM_Resident_bareSdlWindowRenderer(benchmark::State& state) {
    for (auto _ : state) Report(state, "bare SDL window (renderer)", InChild([] { return BareSdlWindow(true); }));
}
BENCHMARK(BM_Resident_bareSdlWindow)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Resident_bareSdlWindowRenderer)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Resident_headless)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Resident_window)->Iterations(1)->Unit(benchmark::kMillisecond);

void PrintTable() {
    const auto& results = Results();
    std::printf("\n%-24s", "resident MB after");
    for (const char* row : {"headless", "window"}) std::printf(" %10s", row);
    std::printf("\n");
    const auto find = [&](const std::string& row, const std::string& what) -> double {
        const auto it = results.find(row);
        if (it == results.end()) return -1;
        for (const auto& [name, mb] : it->second)
            if (name == what) return mb;
        return -1;
    };
    if (const auto it = results.find("headless"); it != results.end())
        for (const auto& [what, mb] : it->second) {
            std::printf("%-24s", what.c_str());
            for (const char* row : {"headless", "window"}) {
                const double v = find(row, what);
                if (v < 0) std::printf(" %10s", "-");
                else std::printf(" %10.1f", v);
            }
            std::printf("\n");
        }
    for (const char* row : {"bare SDL window (surface)", "bare SDL window (renderer)"})
        if (const double v = find(row, "window"); v >= 0) std::printf("%-28s %6.1f\n", row, v);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    PrintTable();
    benchmark::Shutdown();
    return 0;
}
