// Drawn frames of the game's real screens, headless, beside one full-screen composite in
// the same run: the floor with a full table (35 orders), the item shop of a late player,
// the album grid, the album's carousel dragged across its covers, the information page.
// Each screen is timed two ways:
//   <screen>       a frame as the game runs it: one step, then drawing what changed
//                  (the figures and hearts move, the carousel follows the finger)
//   <screen>/full  the same with the whole frame drawn anew, as the first frame of a screen
// Counters: drawn_per_frame (1 when every frame drew), screens_drawn (pixels drawn per
// frame, in screens), draws and hidden (draw commands of the frame, and those skipped
// under opaque drawing).
#include <benchmark/benchmark.h>

#include <pixman.h>

#include <memory>
#include <vector>

#include "RealScreens.h"
#include "Summary.h"
#include "engine/render/FrameCache.h"

namespace {

using realscreens::Game;

Game& TheGame() {
    static const realscreens::FreshFolder folder("screens");
    static const bool seeded = (realscreens::SeedLatePlayer(folder), true);
    static Game game(engine::RuntimeOptions::Display::Software, folder);
    (void)seeded;
    return game;
}

// One full-screen picture composited OVER a full-screen target (the game's surface, band
// and all): what pixman itself costs for a screen of pixels.
void BM_OneFullScreenComposite(benchmark::State& state) {
    const engine::SurfaceLayout layout = realscreens::Options(engine::RuntimeOptions::Display::Software, {}).surface;
    const int w = layout.pixelWidth(), h = layout.pixelHeight();
    pixman_image_t* target = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, nullptr, w * 4);
    pixman_image_t* picture = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, nullptr, w * 4);
    auto* bits = pixman_image_get_data(picture);
    for (int i = 0; i < w * h; ++i) {
        const std::uint32_t a = std::uint32_t(i % 255);
        bits[i] = a << 24 | (a / 2) << 16 | (a / 3) << 8 | (a / 4);
    }
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, picture, nullptr, target, 0, 0, 0, 0, 0, 0, w, h);
        benchmark::DoNotOptimize(pixman_image_get_data(target)[0]);
    }
    pixman_image_unref(picture);
    pixman_image_unref(target);
}
BENCHMARK(BM_OneFullScreenComposite)->Unit(benchmark::kMillisecond);

void Frames(benchmark::State& state, Game& game, bool full, const std::function<void()>& beforeFrame = {}) {
    engine::FrameCache& cache = game.runtime().frameCache();
    const auto drawn = cache.drawnFrames();
    const auto pixels = cache.drawnPixels();
    std::size_t draws = 0, hidden = 0;
    for (auto _ : state) {
        if (beforeFrame) beforeFrame();
        if (full) cache.Invalidate();
        game.Step();
        draws += cache.lastDraws();
        hidden += cache.lastHidden();
    }
    const double n = double(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["drawn_per_frame"] = double(cache.drawnFrames() - drawn) / n;
    state.counters["screens_drawn"] =
        double(cache.drawnPixels() - pixels) / n / double(game.runtime().renderer()->pixelBounds().area());
    state.counters["draws"] = double(draws) / n;
    state.counters["hidden"] = double(hidden) / n;
    if (!game.ok()) state.SkipWithError("the screen did not open");
}

void FloorScreen(benchmark::State& state, bool full) {
    Game& game = TheGame();
    if (game.OrdersOnShow() < 35) game.FillTable();
    Frames(state, game, full);
    state.counters["orders"] = game.OrdersOnShow();
}
void BM_Floor(benchmark::State& state) { FloorScreen(state, false); }
void BM_Floor_full(benchmark::State& state) { FloorScreen(state, true); }
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor_full)->Unit(benchmark::kMillisecond);

void ItemShop(benchmark::State& state, bool full) {
    Game& game = TheGame();
    game.OpenItemShop();
    if (!Game::Shows("ShoppingItems/Sheet")) state.SkipWithError("no item shop");
    Frames(state, game, full);
    game.CloseMenus();
}
void BM_ItemShop(benchmark::State& state) { ItemShop(state, false); }
void BM_ItemShop_full(benchmark::State& state) { ItemShop(state, true); }
BENCHMARK(BM_ItemShop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ItemShop_full)->Unit(benchmark::kMillisecond);

void AlbumGrid(benchmark::State& state, bool full) {
    Game& game = TheGame();
    game.OpenAlbum();
    Frames(state, game, full);
    game.CloseMenus();
}
void BM_AlbumGrid(benchmark::State& state) { AlbumGrid(state, false); }
void BM_AlbumGrid_full(benchmark::State& state) { AlbumGrid(state, true); }
BENCHMARK(BM_AlbumGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlbumGrid_full)->Unit(benchmark::kMillisecond);

void Carousel(benchmark::State& state, bool full) {
    Game& game = TheGame();
    game.OpenAlbum();
    game.OpenCarousel();
    {
        realscreens::Finger finger(game.runtime());
        Frames(state, game, full, [&] { finger.Move(); });
    }
    game.Settle();
    game.CloseMenus();
}
void BM_CarouselMoving(benchmark::State& state) { Carousel(state, false); }
void BM_CarouselMoving_full(benchmark::State& state) { Carousel(state, true); }
BENCHMARK(BM_CarouselMoving)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CarouselMoving_full)->Unit(benchmark::kMillisecond);

void Information(benchmark::State& state, bool full) {
    Game& game = TheGame();
    static bool opened = false;
    if (!opened) game.OpenInformation();
    opened = true;
    if (!Game::Shows("WebViewPanel")) state.SkipWithError("no information page");
    Frames(state, game, full);
}
void BM_Information(benchmark::State& state) { Information(state, false); }
void BM_Information_full(benchmark::State& state) { Information(state, true); }
BENCHMARK(BM_Information)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Information_full)->Unit(benchmark::kMillisecond);

}  // namespace

SALVORA_BENCH_MAIN({
    {"floor, full table: a frame as it runs", "BM_Floor", "BM_OneFullScreenComposite", 0, 2.0},
    {"floor, full table: drawn in full", "BM_Floor_full", "BM_OneFullScreenComposite", 0, 2.0},
    {"item shop, late player: a frame", "BM_ItemShop", "BM_OneFullScreenComposite", 0, 4.0},
    {"item shop, late player: drawn in full", "BM_ItemShop_full", "BM_OneFullScreenComposite", 0, 4.0},
    {"album grid: a frame", "BM_AlbumGrid", "BM_OneFullScreenComposite", 0, 4.0},
    {"album grid: drawn in full", "BM_AlbumGrid_full", "BM_OneFullScreenComposite", 0, 4.0},
    {"carousel dragged: a frame", "BM_CarouselMoving", "BM_OneFullScreenComposite", 0, 4.0},
    {"carousel dragged: drawn in full", "BM_CarouselMoving_full", "BM_OneFullScreenComposite", 0, 4.0},
    {"information page: a frame", "BM_Information", "BM_OneFullScreenComposite", 0, 4.0},
    {"information page: drawn in full", "BM_Information_full", "BM_OneFullScreenComposite", 0, 4.0},
})
