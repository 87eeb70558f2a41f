// Cost of the frame loop itself, and of drawing a screenful of image nodes headless: the
// pixman surface beside SDL's software renderer, which it replaced, in the same run.
#include <benchmark/benchmark.h>

#include <memory>

#include "Summary.h"
#include "engine/loop/Runtime.h"
#include "engine/render/Graphic.h"
#include "engine/render/Image.h"
#include "engine/render/SdlRenderers.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Layout.h"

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

// 500 image nodes: a grid of coloured and textured tiles under a few parents, some
// turned, some half transparent.
void BuildTiles() {
    auto sprite = engine::Sprite::Create(engine::Texture::Solid(64, 64, engine::Color::white()));
    auto picture = engine::PixelBuffer(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) picture.Set(x, y, engine::Color(x / 63.0f, y / 63.0f, 0.5f, (x + y) % 9 ? 1.0f : 0.5f));
    auto coloured = engine::Sprite::Create(engine::Texture::FromPixels(picture));
    constexpr int kPerRow = 20;
    engine::GameObject* row = nullptr;
    for (int i = 0; i < 500; ++i) {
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
        if (i % 3 == 0) image->sprite = sprite;
        if (i % 3 == 1) image->sprite = coloured;
    }
}

// Each frame is stepped and drawn in full (a moving screen: no frame is reused).
void Draw500Images(benchmark::State& state, std::unique_ptr<engine::Renderer> renderer) {
    engine::Runtime runtime(Headless(engine::RuntimeOptions::Display::None));
    BuildTiles();
    const auto frame = [&] {
        runtime.Step();
        renderer->BeginFrame(engine::Color::black());
        engine::DrawScene(*renderer);
        renderer->EndFrame();
    };
    frame();
    for (auto _ : state) frame();
    state.SetItemsProcessed(state.iterations() * 500);
}
void BM_Draw500Images_pixman(benchmark::State& state) { Draw500Images(state, engine::CreateSoftwareRenderer()); }
void BM_Draw500Images_sdl(benchmark::State& state) { Draw500Images(state, engine::detail::CreateSdlSoftwareRenderer()); }
BENCHMARK(BM_Draw500Images_pixman)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw500Images_sdl)->Unit(benchmark::kMillisecond);

// A screenful of menus that sit still: 40 lists of 50 rows under a canvas, each list laid
// out by a group, every row an image, and one component in 100 with an Update. A frame
// that is not drawn should cost about what those few updates cost, not a walk of it all.
class Ticker : public engine::Component {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

void BM_IdleMenusFrame(benchmark::State& state) {
    engine::Runtime runtime(Headless(engine::RuntimeOptions::Display::None));
    auto* canvas = engine::Canvas::Create("Canvas");
    int made = 0;
    for (int list = 0; list < 40; ++list) {
        auto* content = engine::GameObject::Create("List", canvas->gameObject());
        content->transform().sizeDelta = {1000, 4000};
        content->AddComponent<engine::VerticalLayoutGroup>()->spacing = 4;
        for (int row = 0; row < 50; ++row, ++made) {
            auto* node = engine::GameObject::Create("Row", content);
            node->transform().sizeDelta = {1000, 76};
            node->AddComponent<engine::Image>();
            if (made % 100 == 0) node->AddComponent<Ticker>();
        }
    }
    runtime.Step();
    for (auto _ : state) runtime.Step();
    state.SetItemsProcessed(state.iterations() * made);
}
BENCHMARK(BM_IdleMenusFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

SALVORA_BENCH_MAIN({
    {"500 image nodes, software surface", "BM_Draw500Images_pixman", "BM_Draw500Images_sdl", 0.25, 6.0},
})
