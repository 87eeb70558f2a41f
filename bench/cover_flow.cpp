// The album's carousel: 23 covers, each a full-size picture page, dragged by a finger
// from the first cover to the last and back, one move a frame. Each frame steps the
// carousel (drag, layout of every cover, draw order) and draws it to the software surface;
// the layout alone is measured beside it.
#include <benchmark/benchmark.h>

#include <memory>

#include "Summary.h"
#include "engine/loop/Runtime.h"
#include "engine/render/Image.h"
#include "engine/render/SdlRenderers.h"
#include "engine/widgets/CoverFlow.h"
#include "engine/widgets/DrawPasses.h"
#include "engine/widgets/Layers.h"

namespace {

using namespace engine;

constexpr int kCovers = 23;
constexpr int kMovesPerSweep = 240;  // frames for one sweep across the row

RuntimeOptions Headless() {
    RuntimeOptions options;
    options.display = RuntimeOptions::Display::None;
    options.fixedStep = 1.0 / 60.0;
    return options;
}

CoverFlow* BuildCarousel() {
    CoverFlow* flow = CoverFlow::Create("CoverFlow");
    flow->gameObject()->transform().localScale = {0.5f, 0.5f};
    flow->SetCoverCount(kCovers);
    flow->camera()->SetEnabled(true);
    for (int i = 0; i < kCovers; ++i) {
        GameObject* page = GameObject::Create("Page", flow->covers()[i]);
        page->transform().sizeDelta = {1400, 1900};
        page->AddComponent<Image>()->color = Color{0.2f + 0.03f * i, 0.4f, 0.8f - 0.02f * i, 1};
        Layers::SetLayerRecursively(page, Layers::kPickup);
    }
    return flow;
}

// A finger kept on the carousel, moving a little each frame, turning at either end.
class Finger {
public:
    explicit Finger(Runtime& runtime) : runtime_(runtime) {
        runtime_.InjectPointerDown({x_, 960});
        runtime_.Step();
    }
    void Move() {
        // 22 covers of 450 units each way, over kMovesPerSweep frames.
        const float step = 22 * 450.0f / kMovesPerSweep;
        if (++moves_ % kMovesPerSweep == 0) direction_ = -direction_;
        x_ += direction_ * step;
        runtime_.InjectPointerMove({x_, 960});
    }

private:
    Runtime& runtime_;
    float x_ = 540;
    float direction_ = -1;
    int moves_ = 0;
};

void BM_DragAcrossCovers_StepAndDraw(benchmark::State& state) {
    Runtime runtime(Headless());
    BuildCarousel();
    auto renderer = CreateSoftwareRenderer();
    Finger finger(runtime);
    for (auto _ : state) {
        finger.Move();
        runtime.Step();
        renderer->BeginFrame(Color::black());
        DrawPasses::DrawAll(*renderer);
        renderer->EndFrame();
    }
}
BENCHMARK(BM_DragAcrossCovers_StepAndDraw)->Unit(benchmark::kMillisecond);

void BM_DragAcrossCovers_StepOnly(benchmark::State& state) {
    Runtime runtime(Headless());
    BuildCarousel();
    Finger finger(runtime);
    for (auto _ : state) {
        finger.Move();
        runtime.Step();
    }
}
BENCHMARK(BM_DragAcrossCovers_StepOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

SALVORA_BENCH_MAIN({
    {"carousel frame while dragged, drawn", "BM_DragAcrossCovers_StepAndDraw", "", 0, 16.0},
    {"carousel step / drawn frame", "BM_DragAcrossCovers_StepOnly", "BM_DragAcrossCovers_StepAndDraw", 0.5, 0},
})
