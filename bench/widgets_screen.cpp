// A full menu screen of 200 widgets (a picture, a label and a price each, in a grid
// inside a scroll view), stepped and drawn to the software surface. The first frame of a
// new screen lays out and renders every text; a screen opened again finds its texts in
// the caches and costs about what drawing an unchanged frame does.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/loop/Runtime.h"
#include "Summary.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Image.h"
#include "engine/render/SdlRenderers.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/RunCache.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/DrawPasses.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"

namespace {

using namespace engine;

constexpr int kCells = 200;

engine::RuntimeOptions Headless() {
    RuntimeOptions options;
    options.display = RuntimeOptions::Display::None;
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

// Steps a frame, then draws it in full into the renderer (no frame is reused).
class Screen {
public:
    explicit Screen(std::unique_ptr<Renderer> renderer) : runtime_(Headless()), renderer_(std::move(renderer)) {}
    void Load(int run) {
        SceneManager::Register("bench", [run] { BuildScreen(run); });
        SceneManager::LoadScene("bench");
        runtime_.Step();   // the load takes effect at the end of this frame
    }
    void Frame() {
        runtime_.Step();
        renderer_->BeginFrame(Color::black());
        DrawPasses::DrawAll(*renderer_);
        renderer_->EndFrame();
    }

private:
    Runtime runtime_;
    std::unique_ptr<Renderer> renderer_;
};

// First frame of a screen whose texts were never shown: layout, text rendering, drawing.
void FirstFrameOfANewScreen(benchmark::State& state, std::unique_ptr<Renderer> renderer) {
    Screen screen(std::move(renderer));
    int run = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        screen.Load(run++);
        state.ResumeTiming();
        screen.Frame();
    }
}
void BM_FirstFrameOfANewScreen_pixman(benchmark::State& state) { FirstFrameOfANewScreen(state, CreateSoftwareRenderer()); }
void BM_FirstFrameOfANewScreen_sdl(benchmark::State& state) {
    FirstFrameOfANewScreen(state, detail::CreateSdlSoftwareRenderer());
}
BENCHMARK(BM_FirstFrameOfANewScreen_pixman)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrameOfANewScreen_sdl)->Unit(benchmark::kMillisecond);

// First frame of a screen shown before (a menu opened again): its texts come from the caches.
void BM_ReopenedScreen(benchmark::State& state) {
    Screen screen(CreateSoftwareRenderer());
    screen.Load(0);
    screen.Frame();
    auto& cache = text::RunCache::Shared();
    cache.ResetCounters();
    for (auto _ : state) {
        state.PauseTiming();
        screen.Load(0);
        state.ResumeTiming();
        screen.Frame();
    }
    state.counters["runs_rendered"] = static_cast<double>(cache.stats().renders);
}
BENCHMARK(BM_ReopenedScreen)->Unit(benchmark::kMillisecond);

// The same screen drawn again in full, nothing changed.
void BM_UnchangedFrameDrawn(benchmark::State& state) {
    Screen screen(CreateSoftwareRenderer());
    screen.Load(0);
    screen.Frame();
    for (auto _ : state) screen.Frame();
}
BENCHMARK(BM_UnchangedFrameDrawn)->Unit(benchmark::kMillisecond);

// A still screen as the window runs it: recorded and compared, then left as it was.
void BM_UnchangedFrameKept(benchmark::State& state) {
    RuntimeOptions options = Headless();
    options.display = RuntimeOptions::Display::Software;
    options.drawEveryFrame = true;
    Runtime runtime(options);
    SceneManager::Register("bench", [] { BuildScreen(0); });
    SceneManager::LoadScene("bench");
    runtime.Step();
    runtime.Step();
    const auto drawn = runtime.frameCache().drawnFrames();
    for (auto _ : state) runtime.Step();
    state.counters["frames_drawn"] = static_cast<double>(runtime.frameCache().drawnFrames() - drawn);
}
BENCHMARK(BM_UnchangedFrameKept)->Unit(benchmark::kMillisecond);

}  // namespace

SALVORA_BENCH_MAIN({
    {"first frame of a new 200-widget screen", "BM_FirstFrameOfANewScreen_pixman", "BM_FirstFrameOfANewScreen_sdl", 0, 12.0},
    {"screen reopened / unchanged frame drawn", "BM_ReopenedScreen", "BM_UnchangedFrameDrawn", 1.5, 0},
    {"unchanged frame kept / unchanged frame drawn", "BM_UnchangedFrameKept", "BM_UnchangedFrameDrawn", 0, 0},
})
