// What a scripted headless run pays per frame: a step of a screenful of nodes that is not
// drawn (only captured frames are), and the node lookup an `until` step makes each frame.
#include <benchmark/benchmark.h>

#include "engine/loop/Runtime.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/NodeQuery.h"

namespace {

constexpr int kNodes = 500;

engine::RuntimeOptions Simulated() {
    engine::RuntimeOptions options;
    options.display = engine::RuntimeOptions::Display::Software;
    options.fixedStep = 1.0 / 60.0;
    options.drawEveryFrame = false;  // only captured frames are drawn
    return options;
}

// Twenty-five rows of twenty tiles on one canvas, the last one named "Target".
void BuildScreen() {
    engine::Canvas* canvas = engine::Canvas::Create("Canvas");
    engine::GameObject* row = nullptr;
    for (int i = 0; i < kNodes; ++i) {
        if (i % 20 == 0) {
            row = engine::GameObject::Create("Row", canvas->gameObject());
            row->transform().anchoredPosition = {0.0f, -900.0f + 75.0f * float(i / 20)};
            row->transform().sizeDelta = {1080.0f, 70.0f};
        }
        auto* tile = engine::GameObject::Create(i + 1 == kNodes ? "Target" : "Tile", row);
        tile->transform().anchoredPosition = {-513.0f + 54.0f * float(i % 20), 0.0f};
        tile->transform().sizeDelta = {50.0f, 60.0f};
        tile->AddComponent<engine::Image>();
    }
}

void BM_SimulatedFrameOf500Images(benchmark::State& state) {
    engine::Runtime runtime(Simulated());
    BuildScreen();
    runtime.Step();
    for (auto _ : state) runtime.Step();
}
BENCHMARK(BM_SimulatedFrameOf500Images);

void BM_FindDrawnNodeAmong500(benchmark::State& state) {
    engine::Runtime runtime(Simulated());
    BuildScreen();
    runtime.Step();
    for (auto _ : state) benchmark::DoNotOptimize(engine::NodeQuery::FindDrawn("Row/Target"));
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_FindDrawnNodeAmong500);

}  // namespace
