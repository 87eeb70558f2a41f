// The information page in the in-app web view: reading and laying out the generated page
// (what a load costs once), and drawing the laid-out page (what each drawn frame costs).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "core/Utilities/PlayerSettingsValue.h"
#include "engine/loop/Runtime.h"
#include "engine/render/Renderer.h"
#include "platform/web/HtmlContainer.h"

namespace {

// Reads the whole file into memory in one go. A file that cannot be opened yields an empty string
// rather than an error, so the benchmarks would then time an empty page.
std::string GeneratedPage() {
    std::ifstream in(Utilities::PlayerSettingsValue::ContentFolder() / "web/info_aoveth/information.html");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

engine::RuntimeOptions Headless() {
    engine::RuntimeOptions options;
    options.display = engine::RuntimeOptions::Display::None;
    options.fixedStep = 1.0 / 60.0;
    return options;
}

// The file is read before the loop, so disk time stays out of the result. Each pass parses and
// lays out a new document, and its destruction at the end of the pass is timed too.
void BM_LayOutPage(benchmark::State& state) {
    engine::Runtime runtime(Headless());
    const std::string page = GeneratedPage();
    platform::web::HtmlContainer container(2.0f);
    container.SetViewport(450, 375);
    for (auto _ : state) {
        auto document = litehtml::document::createFromUTF8(page.c_str(), &container, &platform::web::HtmlContainer::Context());
        benchmark::DoNotOptimize(document->render(450));
    }
}
BENCHMARK(BM_LayOutPage)->Unit(benchmark::kMicrosecond);

void BM_DrawPage(benchmark::State& state) {
    engine::Runtime runtime(Headless());
    auto renderer = engine::CreateSoftwareRenderer();
    const std::string page = GeneratedPage();
    platform::web::HtmlContainer container(2.0f);
    container.SetViewport(450, 375);
    // The document keeps a pointer to the container, so it is declared after it and destroyed
    // first.
    auto document = litehtml::document::createFromUTF8(page.c_str(), &container, &platform::web::HtmlContainer::Context());
    // Layout must come before drawing, as it gives the elements their positions; done once here,
    // it stays untimed.
    document->render(450);
    for (auto _ : state) {
        renderer->BeginFrame(engine::Color::black());
        container.Draw(*document, {renderer.get(), {90, 1435}, 1.0f}, 0);
        renderer->EndFrame();
    }
}
BENCHMARK(BM_DrawPage)->Unit(benchmark::kMicrosecond);

}  // namespace
