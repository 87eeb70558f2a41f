// The web view as a page shows in it: text, a box and a link laid out by litehtml and drawn
// through the backend in the face of the page's language, a tapped app-scheme link as a
// message, and the load events.
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/loop/MainThreadQueue.h"
#include "engine/render/PixelBuffer.h"
#include "engine/text/Fonts.h"
#include "engine/widgets/Canvas.h"
#include "platform/web/WebView.h"
#include "support/EngineFixture.h"
#include "support/PlainPng.h"
#include "support/TempDataFolder.h"

namespace {

using platform::web::PageFetchResult;
using platform::web::PageOrigin;
using platform::web::WebView;

// Body margin 0 and fixed sizes, so the boxes land on known reference points: the view's
// top-left corner is (90, 1435) and one CSS pixel is two reference units.
constexpr const char* kPage = R"(<html><body style="margin:0">
<p style="margin:0; font-size:20px; color:#000000">Salvora two</p>
<div style="width:100px; height:40px; background-color:#ff0000"></div>
<a href="salvora2://open_url?url=https%3A%2F%2Fwww.example.com%2F" style="display:block; width:120px; height:40px; background-color:#00ff00">go</a>
<a href="other.html" style="display:block; width:120px; height:40px; background-color:#0000ff">away</a>
</body></html>)";

class WebViewTest : public testsupport::EngineTest {
protected:
    WebViewTest() {
        platform::web::SetPageFetcher([this](engine::Component*, const std::string& url, PageOrigin origin,
                                             std::function<void(PageFetchResult)> done) {
            fetched.push_back(url);
            origins.push_back(origin);
            const auto it = pages.find(url);
            PageFetchResult result = it == pages.end() ? PageFetchResult{false, "", "not found"}
                                                       : PageFetchResult{true, it->second, ""};
            engine::MainThreadQueue::Post([done, result] { done(result); });
        });
        auto* canvas = engine::Canvas::Create("Canvas");
        engine::GameObject* node = engine::GameObject::Create("WebView", canvas->gameObject());
        view = node->AddComponent<WebView>();
        view->SetMargins(90, 485, 90, 1920 - 485 - 750);
        view->onLoadComplete = [this](bool ok, const std::string& error) { completions.push_back({ok, error}); };
        view->onReceivedMessage = [this](const platform::web::WebViewMessage& m) { messages.push_back(m); };
        pages["https://a.example/info/index.html"] = kPage;
    }
    ~WebViewTest() override { platform::web::SetPageFetcher({}); }

    engine::Color PixelAt(engine::Vec2 reference) {
        const auto pixels = runtime->ReadPixels();
        return pixels ? pixels->At(int(reference.x), 1920 - 1 - int(reference.y)) : engine::Color::clear();
    }
    // The reference point of a CSS point of the page.
    static engine::Vec2 At(float cssX, float cssY) { return {90 + cssX * 2, 1435 - cssY * 2}; }

    WebView* view = nullptr;
    std::map<std::string, std::string> pages;
    std::vector<std::string> fetched;
    std::vector<PageOrigin> origins;
    std::vector<std::pair<bool, std::string>> completions;
    std::vector<platform::web::WebViewMessage> messages;
};

TEST_F(WebViewTest, MarginsPlaceTheViewAndNeverGoNegative) {
    auto corners = view->gameObject()->transform().GetWorldCorners();
    EXPECT_EQ(corners[0], engine::Vec2(90, 685));
    EXPECT_EQ(corners[2], engine::Vec2(990, 1435));
    view->SetMargins(-5, -1, 40, -7);
    corners = view->gameObject()->transform().GetWorldCorners();
    EXPECT_EQ(corners[0], engine::Vec2(0, 0));
    EXPECT_EQ(corners[2], engine::Vec2(1040, 1920));
}

TEST_F(WebViewTest, APageWithTextABoxAndLinksIsDrawnOnceShown) {
    view->LoadURL("https://a.example/info/index.html");
    Step(3);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_TRUE(completions[0].first);
    EXPECT_EQ(origins.at(0), PageOrigin::Caller);

    // Hidden until shown, as a web view is while it loads.
    EXPECT_NE(PixelAt(At(50, 45)), engine::Color::red());
    view->Show();
    EXPECT_EQ(PixelAt(At(50, 45)), engine::Color::red());         // the box, below the text line
    EXPECT_EQ(PixelAt(At(110, 45)), engine::Color::black());      // beside the box: the page is transparent
    EXPECT_EQ(PixelAt(At(110, 85)), engine::Color::green());      // the first link's block
    // The text's line holds dark glyph pixels, drawn in the game's font.
    const auto pixels = runtime->ReadPixels();
    ASSERT_TRUE(pixels);
    int dark = 0;
    for (int x = 90; x < 400; ++x)
        for (int y = 1920 - 1435; y < 1920 - 1435 + 50; ++y)
            if (const auto c = pixels->At(x, y); c.a > 0.5f && c.r < 0.3f) ++dark;
    EXPECT_GT(dark, 100);
}

TEST_F(WebViewTest, APagesOwnLanguagePicksTheFaceOfItsText) {
    // Ideographs whose Japanese and Chinese forms differ, drawn with each face.
    const auto drawn = [&](const char* lang, int interfaceLanguage) {
        engine::text::Fonts::SetLanguage(interfaceLanguage);
        pages["https://a.example/lang.html"] = std::string("<html") + lang +
                                               R"(><body style="margin:0"><p style="margin:0; font-size:40px; color:#ffffff">直骨写</p></body></html>)";
        view->LoadURL("https://a.example/lang.html");
        Step(3);
        view->Show();
        const auto pixels = runtime->ReadPixels();
        std::vector<float> line;
        for (int y = 1920 - 1435; y < 1920 - 1435 + 100; ++y)
            for (int x = 90; x < 500; ++x) line.push_back(pixels->At(x, y).r);
        return line;
    };
    const auto japanese = drawn("", 22), traditional = drawn("", 41);
    ASSERT_NE(japanese, traditional);
    EXPECT_EQ(drawn(R"( lang="ja")", 41), japanese) << "a Japanese page keeps its face on a Chinese interface";
    EXPECT_EQ(drawn(R"( lang="en")", 41), japanese) << "English is set in the Japanese face, as the game's texts";
    EXPECT_EQ(drawn(R"( lang="zh-Hant-TW")", 22), traditional);
    EXPECT_EQ(drawn(R"( lang="fr")", 41), traditional) << "another language: the interface's face";
    engine::text::Fonts::SetLanguage(22);
}

TEST_F(WebViewTest, TappingAnAppSchemeLinkSendsItsMessage) {
    view->LoadURL("https://a.example/info/index.html");
    Step(3);
    view->Show();
    Click(At(60, 85));
    Step(2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].path, "open_url");
    EXPECT_EQ(messages[0].args.at("url"), "https://www.example.com/");
    EXPECT_EQ(fetched.size(), 1u);  // a message loads nothing
}

TEST_F(WebViewTest, AnOtherLinkAsksLoadBeginWhichCanStopIt) {
    std::vector<std::string> begun;
    view->onLoadBegin = [&](const std::string& url) {
        begun.push_back(url);
        return begun.size() == 1;  // the first page only
    };
    view->LoadURL("https://a.example/info/index.html");
    Step(3);
    view->Show();
    Click(At(60, 125));
    Step(3);
    ASSERT_EQ(begun.size(), 2u);
    EXPECT_EQ(begun[1], "https://a.example/info/other.html");
    EXPECT_EQ(fetched.size(), 1u);  // stopped before any fetch
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_FALSE(view->isLoading());
}

TEST_F(WebViewTest, PicturesComeFromThePageAndOversizedOnesAreLeftOut) {
    pages["https://a.example/pictures.html"] =
        R"(<html><body style="margin:0"><img src="small.png"><br><img src="https://cdn.example/huge.png"></body></html>)";
    pages["https://a.example/small.png"] = testsupport::PlainPng(folder.path(), 40, 20, engine::Color::blue());
    pages["https://cdn.example/huge.png"] = testsupport::PlainPng(folder.path(), 4100, 2, engine::Color::green());
    view->LoadURL("https://a.example/pictures.html");
    view->Show();
    Step(6);
    EXPECT_EQ(fetched, (std::vector<std::string>{"https://a.example/pictures.html", "https://a.example/small.png",
                                                 "https://cdn.example/huge.png"}));
    EXPECT_EQ(origins.at(1), PageOrigin::Page);  // a page's pictures follow the rules of downloaded addresses
    // 40 x 20 pixels are 20 x 10 CSS pixels at the phone's density, standing on the first
    // line's baseline.
    EXPECT_EQ(PixelAt(At(10, 13)), engine::Color::blue());
    EXPECT_NE(PixelAt(At(25, 13)), engine::Color::blue());
    for (float x : {5.0f, 50.0f, 200.0f})
        for (float y : {20.0f, 25.0f, 30.0f, 40.0f}) EXPECT_NE(PixelAt(At(x, y)), engine::Color::green()) << x << ", " << y;
}

// A page's pictures pass the check every picture from outside passes: other formats the
// image library could decode (SVG, BMP) and pictures over the limits are left out unread.
TEST_F(WebViewTest, APicturesFormatAndSizeAreCheckedBeforeItIsDecoded) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                            R"(<rect width="40" height="20" fill="#0000ff"/></svg>)";
    std::string bmp(1 << 14, '\0');
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
        SDL_RWops* out = SDL_RWFromMem(bmp.data(), int(bmp.size()));
        ASSERT_EQ(SDL_SaveBMP_RW(surface, out, 0), 0);
        bmp.resize(std::size_t(SDL_RWtell(out)));
        SDL_RWclose(out);
        SDL_FreeSurface(surface);
    }
    struct Case {
        const char* name;
        std::string bytes;
        bool shown;
    };
    const Case cases[] = {
        {"plain.png", testsupport::PlainPng(folder.path(), 40, 20, engine::Color::blue()), true},
        {"drawing.svg", svg, false},
        {"bitmap.bmp", bmp, false},
        {"wide.png", testsupport::PlainPng(folder.path(), 4097, 20, engine::Color::blue()), false},
    };
    for (const Case& c : cases) {
        const std::string page = std::string("https://a.example/") + c.name + ".html";
        pages[page] = std::string(R"(<html><body style="margin:0"><img src=")") + c.name + R"("></body></html>)";
        pages[std::string("https://a.example/") + c.name] = c.bytes;
        view->LoadURL(page);
        view->Show();
        Step(6);
        EXPECT_EQ(PixelAt(At(10, 13)) == engine::Color::blue(), c.shown) << c.name;
    }
}

TEST_F(WebViewTest, ADragScrollsATallPageAsFarAsItGoes) {
    pages["https://a.example/tall.html"] = R"(<html><body style="margin:0">
<div style="height:300px; background-color:#ff0000"></div><div style="height:300px; background-color:#00ff00"></div>
</body></html>)";
    view->LoadURL("https://a.example/tall.html");
    view->Show();
    Step(3);
    EXPECT_EQ(PixelAt(At(100, 250)), engine::Color::red());
    Drag(At(100, 300), At(100, 200));  // the finger pushes the page up by 100 CSS pixels
    EXPECT_EQ(PixelAt(At(100, 250)), engine::Color::green());
    EXPECT_EQ(PixelAt(At(100, 150)), engine::Color::red());
    Drag(At(100, 370), At(100, 10));   // far past the end: the page's foot meets the view's
    EXPECT_EQ(PixelAt(At(100, 370)), engine::Color::green());
    EXPECT_EQ(PixelAt(At(100, 70)), engine::Color::red());
    EXPECT_EQ(PixelAt(At(100, 80)), engine::Color::green());
}

// A page past the bounds fails to load, the view keeps nothing of it and goes on.
TEST_F(WebViewTest, APagePastTheBoundsFailsToLoad) {
    std::string deep;
    for (int i = 0; i < 20000; ++i) deep += "<div>";
    pages["https://a.example/deep.html"] = deep;
    view->LoadURL("https://a.example/deep.html");
    Step(3);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_FALSE(completions[0].first);
    EXPECT_EQ(completions[0].second, "the page is refused: its elements nest more than 128 deep");
    EXPECT_EQ(view->contentHeight(), 0);

    // A page that takes longer than its limit to lay out fails too.
    view->limits.layout = std::chrono::milliseconds(-1);
    view->LoadURL("https://a.example/info/index.html");
    Step(3);
    ASSERT_EQ(completions.size(), 2u);
    EXPECT_FALSE(completions[1].first);
    EXPECT_EQ(completions[1].second, "the page is refused: it takes longer than -1 ms to lay out");
    view->limits = {};
    view->LoadURL("https://a.example/info/index.html");
    Step(3);
    ASSERT_EQ(completions.size(), 3u);
    EXPECT_TRUE(completions[2].first);
}

TEST_F(WebViewTest, AFailedLoadReportsItsError) {
    view->LoadURL("https://a.example/missing.html");
    Step(3);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_FALSE(completions[0].first);
    EXPECT_EQ(completions[0].second, "not found");
}

TEST_F(WebViewTest, WithoutAFetcherTheLoadFails) {
    platform::web::SetPageFetcher({});
    view->LoadURL("https://a.example/info/index.html");
    Step(3);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_FALSE(completions[0].first);
}

}  // namespace
