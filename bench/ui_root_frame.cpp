// One frame of the interface root as the shop floor shows it: the footer with its heart
// meter, the header, and 20 floating hearts in flight, stepped and drawn to the software
// surface. The hearts move every frame, so no frame can be answered from the last one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "engine/loop/Runtime.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "ui/DefaultUI.h"
#include "ui/footer/Footer.h"
#include "ui/footer/HeartItem.h"
#include "ui/header/HeaderTemplate.h"

namespace {

using namespace engine;

constexpr int kHearts = 20;

RuntimeOptions Headless() {
    RuntimeOptions options;
    options.display = RuntimeOptions::Display::Software;
    options.fixedStep = 1.0 / 60.0;
    // Headless runs draw only the frames read; this one draws each, as the window does.
    options.drawEveryFrame = true;
    return options;
}

int HeartsInFlight() {
    int count = 0;
    for (HeartItem* heart : DefaultUI::MenuCanvas()->gameObject()->GetComponentsInChildren<HeartItem>())
        if (!heart->IsCaught() && !heart->gameObject()->IsDestroyPending()) ++count;
    return count;
}

// Taps the heart until kHearts hearts fly (every fifth tap releases one).
void ReleaseHearts(Footer& footer) {
    while (HeartsInFlight() < kHearts)
        for (int tap = 0; tap < Footer::kHeartEvery; ++tap) footer.OnClickHeart();
}

void BM_RootFrameWithTwentyHearts(benchmark::State& state) {
    Runtime runtime(Headless());
    DefaultUI::Create();
    auto* scene = Canvas::Create("GameCanvas", nullptr, 0);
    Header* header = ui::BuildHeader(scene->gameObject());
    runtime.Step();
    DefaultUI::CurtainOpen(1, {});
    DefaultUI::Instance()->animeCurtain->state().Update(60);
    header->txtMoney->SetText("12,345,678円");
    header->txtDia->SetText("250個");
    header->txtLevel->SetText("魅力 Level 4 (Max10)");
    DefaultUI::SetActiveFooter(true);
    Footer& footer = *DefaultUI::Footer();
    ReleaseHearts(footer);
    for (int i = 0; i < 30; ++i) runtime.Step();  // under way
    int frame = 0;
    const auto drawnBefore = runtime.frameCache().drawnFrames();
    for (auto _ : state) {
        runtime.Step();
        // Hearts leave after six seconds; keep twenty in the air.
        if (++frame % 60 == 0) {
            state.PauseTiming();
            ReleaseHearts(footer);
            state.ResumeTiming();
        }
    }
    state.counters["hearts"] = HeartsInFlight();
    // 1 when every frame was really drawn, not answered from the last one.
    state.counters["drawn_per_frame"] =
        double(runtime.frameCache().drawnFrames() - drawnBefore) / double(std::max<std::int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_RootFrameWithTwentyHearts)->Unit(benchmark::kMillisecond);

}  // namespace
