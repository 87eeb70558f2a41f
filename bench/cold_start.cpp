// Cold start in a window: the game started as a process until its first frame is shown
// (`salvora2 --frames 2`, which logs that moment with the processor time used so far),
// beside a bare SDL program that opens a window of the same size with SDL's default
// renderer and shows one cleared frame (and says the same). Each iteration starts one and
// then the other, so both meet the same load on a shared machine. A row's time is the
// game's wall time from its start to that line; its counters give its processor time
// (every thread, the display driver's included) and the bare program's, how many times
// longer the game took, and the processor time of the whole run to its exit.
// Needs a display: `xvfb-run -a build/bin/bench_cold_start`.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ProgramFolder.h"

extern char** environ;

namespace {

struct Run {
    double wallSeconds = 0;   // to the first frame shown
    double cpuSeconds = 0;    // the same, as the program itself read it
    double totalCpuSeconds = 0;
    bool ok = false;
};

double Seconds(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; }

constexpr std::string_view kShown = "First frame shown";
constexpr std::string_view kProcessorTime = " ms of processor time";

// The processor milliseconds a "First frame shown" line gives, or -1.
double ShownCpuMs(const std::string& line) {
    const auto end = line.find(kProcessorTime);
    if (line.find(kShown) == std::string::npos || end == std::string::npos) return -1;
    auto begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(line[begin - 1]))) --begin;
    return begin < end ? std::stod(line.substr(begin, end - begin)) : -1;
}

// Starts the program with its log on a pipe, notes when it says its first frame is shown,
// and waits for it to end.
Run Start(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    int log[2];
    if (pipe(log) != 0) return {};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files, log[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&files, log[0]);
    Run run;
    const auto begin = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(log[1]);
    if (spawned != 0) {
        close(log[0]);
        return run;
    }
    std::string pending;
    char buffer[4096];
    bool shown = false;
    for (ssize_t got; (got = read(log[0], buffer, sizeof buffer)) > 0;) {
        pending.append(buffer, std::size_t(got));
        for (std::size_t end; !shown && (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            const double cpuMs = ShownCpuMs(pending.substr(0, end));
            if (cpuMs < 0) continue;
            run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            run.cpuSeconds = cpuMs / 1000;
            shown = true;
        }
        if (shown) pending.clear();
    }
    close(log[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return run;
    run.totalCpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    run.ok = shown && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

void BM_ColdStartToFirstWindowFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run -a)");
        for (auto _ : state) {
        }
        return;
    }
    const auto folder = std::filesystem::temp_directory_path() / ("salvora2-cold-" + std::to_string(::getpid()));
    const std::vector<std::string> game = {(engine::ProgramFolder() / "salvora2").string(), "--frames", "2", "--data-dir",
                                           folder.string()};
    const std::vector<std::string> bare = {(engine::ProgramFolder() / "bare_sdl_window").string()};
    // Once each untimed: the player is registered and both programs' files are in the page cache.
    if (!Start(game).ok || !Start(bare).ok) {
        state.SkipWithError("the game or the bare program did not show a frame");
        for (auto _ : state) {
        }
        return;
    }
    Run ours, theirs;
    for (auto _ : state) {
        const Run a = Start(game);
        const Run b = Start(bare);
        if (!a.ok || !b.ok) {
            state.SkipWithError("a run failed");
            break;
        }
        ours.wallSeconds += a.wallSeconds;
        ours.cpuSeconds += a.cpuSeconds;
        ours.totalCpuSeconds += a.totalCpuSeconds;
        theirs.wallSeconds += b.wallSeconds;
        theirs.cpuSeconds += b.cpuSeconds;
        theirs.totalCpuSeconds += b.totalCpuSeconds;
        state.SetIterationTime(a.wallSeconds);
    }
    const double n = double(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["cpu_ms"] = 1000 * ours.cpuSeconds / n;
    state.counters["bare_wall_ms"] = 1000 * theirs.wallSeconds / n;
    state.counters["bare_cpu_ms"] = 1000 * theirs.cpuSeconds / n;
    state.counters["wall_ratio"] = theirs.wallSeconds > 0 ? ours.wallSeconds / theirs.wallSeconds : 0;
    state.counters["cpu_ratio"] = theirs.cpuSeconds > 0 ? ours.cpuSeconds / theirs.cpuSeconds : 0;
    state.counters["run_cpu_ms"] = 1000 * ours.totalCpuSeconds / n;
    state.counters["bare_run_cpu_ms"] = 1000 * theirs.totalCpuSeconds / n;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_ColdStartToFirstWindowFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
