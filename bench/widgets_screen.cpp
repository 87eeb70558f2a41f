// A full menu screen of 200 widgets (a picture, a label and a price each, in a grid
// inside a scroll view), stepped and drawn to the software surface. The first frame
// lays out and renders every text; an unchanged frame only draws what the caches hold,
// and must cost a small part of the first.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/loop/Runtime.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/RunCache.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"

namespace {

using namespace engine;

constexpr int kCells = 200;

engine::RuntimeOptions Headless() {
    RuntimeOptions options;
    options.display = RuntimeOptions::Display::Software;
    options.fixedStep = 1.0 / 60.0;
    return options;
}

Text* Label(GameObject* parent, const std::string& text, int size, Vec2 anchorMin, Vec2 anchorMax) {
    GameObject* node = GameObject::Create("Label", parent);
    node->transform().anchorMin = anchorMin;
    node->transform().anchorMax = anchorMax;
    node->transform().sizeDelta = {0, 0};
    auto* label = node->AddComponent<Text>();
    label->fontSize = size;
    label->alignment = TextAnchor::MiddleCenter;
    label->SetText(text);
    return label;
}

// run distinguishes the texts of one build from the next, so no build finds another's runs.
void BuildScreen(int run) {
    Canvas* canvas = Canvas::Create("MenuCanvas");
    GameObject* background = GameObject::Create("Background", canvas->gameObject());
    background->transform().StretchToParent();
    background->AddComponent<Image>()->color = Color{0.12f, 0.1f, 0.2f, 1};
    GameObject* view = GameObject::Create("ScrollView", canvas->gameObject());
    view->transform().StretchToParent();
    view->AddComponent<Image>()->color = Color{0, 0, 0, 0.2f};
    view->AddComponent<RectMask2D>();
    GameObject* content = GameObject::Create("Content", view);
    content->transform().anchorMin = {0, 1};
    content->transform().anchorMax = {1, 1};
    content->transform().pivot = {0.5f, 1};
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = {200, 180};
    grid->spacing = {10, 10};
    grid->padding = {15, 15, 15, 15};
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    for (int i = 0; i < kCells; ++i) {
        GameObject* cell = GameObject::Create("Cell", content);
        cell->AddComponent<Image>()->color = Color{0.95f, 0.9f, 0.85f, 1};
        cell->AddComponent<Button>();
        GameObject* icon = GameObject::Create("Icon", cell);
        icon->transform().sizeDelta = {90, 90};
        icon->transform().anchoredPosition = {0, 25};
        icon->AddComponent<Image>()->color = Color{0.3f + 0.003f * i, 0.5f, 0.7f, 1};
        Label(cell, "商品 " + std::to_string(i + 1) + "-" + std::to_string(run), 26, {0, 0.72f}, {1, 1})->color = Color::black();
        Label(cell, std::to_string((i + 1) * 1250) + "円", 24, {0, 0}, {1, 0.3f})->color = Color{0.6f, 0.1f, 0.1f, 1};
    }
}

void BM_FirstFrameOfANewScreen(benchmark::State& state) {
    Runtime runtime(Headless());
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SceneManager::Register("bench", [r = run++] { BuildScreen(r); });
        SceneManager::LoadScene("bench");
        runtime.Step();   // the load takes effect at the end of this frame
        state.ResumeTiming();
        runtime.Step();   // first frame of the new screen: layout, text rendering, drawing
    }
}
BENCHMARK(BM_FirstFrameOfANewScreen)->Unit(benchmark::kMillisecond);

void BM_UnchangedFrame(benchmark::State& state) {
    Runtime runtime(Headless());
    SceneManager::Register("bench", [] { BuildScreen(0); });
    SceneManager::LoadScene("bench");
    runtime.Step();
    runtime.Step();
    auto& cache = text::RunCache::Shared();
    cache.ResetCounters();
    for (auto _ : state) runtime.Step();
    state.counters["runs_rendered"] = static_cast<double>(cache.stats().renders);
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMillisecond);

}  // namespace
