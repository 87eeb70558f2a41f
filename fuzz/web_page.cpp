// A page as the in-app web view meets it, through the view's own entry: the page fetched,
// checked and laid out, its pictures fetched and checked, the page drawn and tapped.
// The input is the page, then (after each line "--picture--") the bytes of the pictures it
// names, handed out in the order the view asks for them.
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "engine/loop/MainThreadQueue.h"
#include "engine/loop/Runtime.h"
#include "engine/text/Fonts.h"
#include "engine/widgets/Canvas.h"
#include "platform/web/PageFetcher.h"
#include "platform/web/WebView.h"

// The leak checker's switches, present when the target is built with one.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace {

constexpr std::string_view kPictureMark = "\n--picture--\n";
constexpr const char* kPageAddress = "https://www.orvell.example/info/index.html";

// Made once and never ended: the process ends with it, after the statics it would need.
engine::Runtime* gRuntime = nullptr;
std::string gPage;
std::vector<std::string> gPictures;
std::size_t gNextPicture = 0;

void Split(std::string_view input) {
    gPictures.clear();
    gNextPicture = 0;
    auto mark = input.find(kPictureMark);
    gPage = std::string(input.substr(0, mark));
    while (mark != std::string_view::npos) {
        input.remove_prefix(mark + kPictureMark.size());
        mark = input.find(kPictureMark);
        gPictures.emplace_back(input.substr(0, mark));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietEngine();
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);  // headless wherever the fuzzer runs
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::RuntimeOptions options;
    options.display = engine::RuntimeOptions::Display::Software;
    gRuntime = new engine::Runtime(options);
    // fontconfig loses a little memory reading its configuration, once per process: not
    // ours, and not a page's doing.
    if (__lsan_disable) __lsan_disable();
    engine::text::Fonts::Primary(engine::text::FontFace::Japanese, engine::text::FontStyle::Normal);
    if (__lsan_enable) __lsan_enable();
    platform::web::SetPageFetcher([](engine::Component*, const std::string& url, platform::web::PageOrigin,
                                     std::function<void(platform::web::PageFetchResult)> done) {
        platform::web::PageFetchResult result{false, "", "not found"};
        if (url == kPageAddress) result = {true, gPage, ""};
        else if (gNextPicture < gPictures.size()) result = {true, gPictures[gNextPicture++], ""};
        engine::MainThreadQueue::Post([done, result] { done(result); });
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Split(std::string_view(reinterpret_cast<const char*>(data), size));
    auto* canvas = engine::Canvas::Create("Canvas");
    engine::GameObject* node = engine::GameObject::Create("WebView", canvas->gameObject());
    auto* view = node->AddComponent<platform::web::WebView>();
    view->SetMargins(90, 485, 90, 685);
    int endings = 0;
    bool loaded = false;
    view->onLoadBegin = [](const std::string& url) { return url == kPageAddress; };  // links stay unloaded
    view->onLoadComplete = [&](bool ok, const std::string&) {
        ++endings;
        loaded = ok;
    };
    view->LoadURL(kPageAddress);
    for (int frame = 0; frame < 4; ++frame) gRuntime->Step();
    fuzz::Require(endings == 1, "a load ends exactly once");
    view->Show();
    for (int frame = 0; frame < 2 + int(gPictures.size()); ++frame) gRuntime->Step();  // the pictures arrive
    gRuntime->ReadPixels();
    if (loaded) {  // a tap on the page, then a drag across it
        gRuntime->InjectPointerDown({540, 1300});
        gRuntime->InjectPointerUp({540, 1300});
        gRuntime->Step();
        gRuntime->InjectPointerDown({540, 1300});
        gRuntime->Step();
        gRuntime->InjectPointerMove({540, 800});
        gRuntime->Step();
        gRuntime->InjectPointerUp({540, 800});
        gRuntime->Step();
    }
    engine::Destroy(canvas->gameObject());
    gRuntime->Step();
    return 0;
}
