// Cost of the frame loop itself, and of drawing a screenful of image nodes headless.
#include <benchmark/benchmark.h>

#include "engine/loop/Runtime.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"

namespace {

engine::RuntimeOptions Headless(engine::RuntimeOptions::Display display) {
    engine::RuntimeOptions options;
    options.display = display;
    options.fixedStep = 1.0 / 60.0;
    return options;
}

// A frame with no objects: clocks, input, queue, hooks, destroys, scene loads, preference flush.
void BM_EmptyFrame(benchmark::State& state) {
    engine::Runtime runtime(Headless(engine::RuntimeOptions::Display::None));
    for (auto _ : state) runtime.Step();
}
BENCHMARK(BM_EmptyFrame);

// 500 image nodes (a grid of coloured and textured tiles under a few parents, some turned)
// stepped and drawn to the 1080 x 1920 software surface.
void BM_Draw500Images(benchmark::State& state) {
    engine::Runtime runtime(Headless(engine::RuntimeOptions::Display::Software));
    auto sprite = engine::Sprite::Create(engine::Texture::Solid(64, 64, engine::Color::white()));
    constexpr int kNodes = 500;
    constexpr int kPerRow = 20;
    engine::GameObject* row = nullptr;
    for (int i = 0; i < kNodes; ++i) {
        if (i % kPerRow == 0) {
            row = engine::GameObject::Create("row");
            row->transform().anchorMin = row->transform().anchorMax = {0.0f, 0.0f};
            row->transform().anchoredPosition = {540.0f, 40.0f + 75.0f * float(i / kPerRow)};
            row->transform().sizeDelta = {1080.0f, 70.0f};
        }
        auto* tile = engine::GameObject::Create("tile", row);
        tile->transform().anchoredPosition = {-513.0f + 54.0f * float(i % kPerRow), 0.0f};
        tile->transform().sizeDelta = {50.0f, 60.0f};
        tile->transform().localRotation = (i % 7 == 0) ? 15.0f : 0.0f;
        auto* image = tile->AddComponent<engine::Image>();
        image->color = engine::Color(float(i % 5) / 4.0f, float(i % 3) / 2.0f, 0.6f, i % 4 == 0 ? 0.5f : 1.0f);
        if (i % 2 == 0) image->sprite = sprite;
    }
    runtime.Step();
    for (auto _ : state) runtime.Step();
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_Draw500Images)->Unit(benchmark::kMillisecond);

}  // namespace
