// Cold start of the full bundle download from file:// (empty cache each time), against
// reading the same bundle files straight from disk. The longest single frame of a download
// is reported too: bundles that arrive together must not all be checked in one frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "core/bundles/AssetBundleManager.h"
#include "core/bundles/Utility.h"
#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/loop/Runtime.h"

namespace {

const std::filesystem::path kContent = AssetBundles::Utility::ContentFolder();

// Steps one frame and keeps the longest frame seen.
void TimedStep(engine::Runtime& runtime, double& longestMs) {
    const auto start = std::chrono::steady_clock::now();
    runtime.Step();
    longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void BM_ColdDownloadFromFileUrl(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "salvora2-bench-bundles";
    engine::LogCapture quiet;
    // Declared outside the loop, so the counter reports the worst frame over all iterations, not
    // an average.
    double longestFrameMs = 0;
    for (auto _ : state) {
        // Emptying the folder and building the runtime stay off the clock. The runtime is
        // destroyed at the end of the loop body, after timing has resumed, so its teardown is
        // counted.
        state.PauseTiming();
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        engine::DataFolder::SetOverride(data);
        // The manager is used through static calls, so its state would otherwise carry over from
        // the previous iteration's runtime.
        AssetBundles::AssetBundleManager::ResetAll();
        engine::RuntimeOptions options;
        options.display = engine::RuntimeOptions::Display::None;
        engine::Runtime runtime(options);
        state.ResumeTiming();

        // Two sources are used in turn: the manifest loads with this directory set, and the URL
        // for the bundles is set only once the manifest is done.
        AssetBundles::AssetBundleManager::SetSourceAssetBundleDirectory("/AssetBundles2/Android/");
        auto manifest = AssetBundles::AssetBundleManager::Initialize();
        while (!manifest->IsDone()) TimedStep(runtime, longestFrameMs);
        AssetBundles::AssetBundleManager::SetSourceAssetBundleURL(
            AssetBundles::Utility::FileUrl(kContent / "remote/AssetBundles2") + "/");
        bool ended = false;
        // Both ending callbacks set the same flag, so the wait stops whichever one fires. It also
        // goes on until no download is pending.
        AssetBundles::AssetBundleManager::LoadingManifestAssetBundles([](float) {}, [&] { ended = true; }, [&] { ended = true; });
        while (!ended || AssetBundles::AssetBundleManager::PendingDownloads() > 0) TimedStep(runtime, longestFrameMs);
        // The shared flag can't tell success from failure, so the count of loaded bundles decides.
        // Content with a different number of bundles needs a new figure here.
        if (AssetBundles::AssetBundleManager::LoadedAssetBundles().size() != 11) state.SkipWithError("download failed");
    }
    state.counters["longest_frame_ms"] = longestFrameMs;
    engine::DataFolder::ClearOverride();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_ColdDownloadFromFileUrl)->Unit(benchmark::kMillisecond);

void BM_ReadBundleFilesFromDisk(benchmark::State& state) {
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(kContent / "remote/AssetBundles2/Android"))
        if (item.is_regular_file()) files.push_back(item.path());
    // The manifest bundle lies outside the remote folder walked above, so it is added by hand.
    files.push_back(kContent / "StreamingAssets/AssetBundles2/Android/Android");
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const auto& file : files) bytes += engine::ReadWholeFile(file)->size();
        // Using the sum keeps the compiler from dropping it as unused.
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReadBundleFilesFromDisk)->Unit(benchmark::kMillisecond);

}  // namespace
