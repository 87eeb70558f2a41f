// salvora_content_gen --out DIR: draws and synthesizes every placeholder asset of the game
// into DIR/staging/<bundle>/ (for the packer) and DIR/Resources/ (packaged with the game).
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "generator/Generator.h"

namespace {

constexpr const char* kFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

int Usage() {
    std::cerr << "usage: salvora_content_gen --out DIR\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) out = argv[++i];
        else return Usage();
    }
    if (out.empty()) return Usage();
    try {
        const auto started = std::chrono::steady_clock::now();
        // Stale assets of an earlier run must not reach the bundles.
        std::filesystem::remove_all(out / "staging");
        std::filesystem::remove_all(out / "Resources");
        content::Fonts fonts(kFont);
        content::GeneratorContext context(out, fonts);
        for (const auto& module : content::Modules()) {
            const auto moduleStart = std::chrono::steady_clock::now();
            module.run(context);
            if (std::getenv("SALVORA_CONTENT_TIMING"))
                std::cout << "  " << module.name << ": "
                          << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - moduleStart).count()
                          << " ms\n";
        }
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        std::cout << "generated " << context.written() << " assets in " << elapsed.count() << " ms\n";
    } catch (const std::exception& error) {
        std::cerr << "salvora_content_gen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
