// Drawing the node tree to the headless surface, reading it back and saving it.
#include <gtest/gtest.h>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/render/Graphic.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"

using testsupport::EngineTest;
using testsupport::MakeBox;

namespace {

const engine::Color kRed = engine::Color::red();
const engine::Color kBlue = engine::Color::blue();

// The pixel at a reference-space point (y up) of a 1080 x 1920 frame.
engine::Color At(const engine::PixelBuffer& frame, float x, float y) { return frame.At(int(x), int(1920 - 1 - y)); }

// A tolerance of 0.02 is about 5 steps of a colour byte. Alpha is not compared.
void ExpectColor(engine::Color actual, engine::Color expected, const std::string& what, float tolerance = 0.02f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
}

// Helpers for drawing tests: boxes are placed in the scene, Frame runs one engine step and reads
// the surface back, and Card makes real PNG bytes for the tests that decode late.
struct Drawing : EngineTest {
    engine::PixelBuffer Frame() {
        Step();
        auto pixels = runtime->ReadPixels();
        EXPECT_TRUE(pixels);
        // After a failed read the test goes on with an empty buffer. The EXPECT above has already
        // recorded the failure.
        return pixels.value_or(engine::PixelBuffer{});
    }
    // A PNG file of a w x h card, red in its left half and `right` in the other, and its bytes.
    std::string Card(const std::string& name, int w, int h, engine::Color right) {
        engine::PixelBuffer pixels(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixels.Set(x, y, x < w / 2 ? kRed : right);
        EXPECT_TRUE(engine::SavePng(pixels, folder.path() / name));
        return engine::ReadWholeFile(folder.path() / name).value_or("");
    }
    // The span only views the string's bytes, so the tests keep that string in a local variable
    // until they are done.
    static std::shared_ptr<engine::Texture> ForShowing(const std::string& bytes) {
        return engine::Texture::LoadMemoryWhenShown(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }
};

}  // namespace

TEST_F(Drawing, FrameShowsTheSceneWithYUp) {
    // The box is given by its centre and size, so it covers x from 440 to 640. That is why (700,
    // 960) below must be clear.
    MakeBox("centre", {540, 960}, {200, 200})->GetComponent<engine::Image>()->color = kRed;
    MakeBox("low-left", {100, 100}, {100, 100})->GetComponent<engine::Image>()->color = kBlue;
    const auto frame = Frame();
    ASSERT_EQ(frame.width, 1080);
    ASSERT_EQ(frame.height, 1920);
    ExpectColor(At(frame, 540, 960), kRed, "centre");
    ExpectColor(At(frame, 100, 100), kBlue, "bottom-left of the screen");
    // 1820 is 100 mirrored in a height of 1920. With y the wrong way up, the blue box would show
    // here.
    ExpectColor(At(frame, 100, 1820), engine::Color::black(), "top-left stays clear");
    ExpectColor(At(frame, 700, 960), engine::Color::black(), "outside the box");
}

TEST_F(Drawing, LaterSiblingsDrawOnTopInactiveNodesDrawNothing) {
    auto* back = MakeBox("back", {540, 960}, {400, 400});
    back->GetComponent<engine::Image>()->color = kRed;
    // A child's position is relative to its parent, so {0, 0} puts it in the middle of the red
    // box.
    auto* front = MakeBox("front", {0, 0}, {200, 200}, back);
    front->GetComponent<engine::Image>()->color = kBlue;
    // It covers x from 600 to 800 while the red box ends at 740, so x = 700 lies in both and shows
    // which is drawn last.
    auto* later = MakeBox("later root", {700, 960}, {200, 200});
    later->GetComponent<engine::Image>()->color = engine::Color::green();

    auto frame = Frame();
    ExpectColor(At(frame, 540, 960), kBlue, "child over parent");
    ExpectColor(At(frame, 700, 960), engine::Color::green(), "later root over earlier tree");
    // Two ways of hiding are tried: the whole node made inactive here, only the image component
    // disabled on the next line.
    front->SetActive(false);
    later->GetComponent<engine::Image>()->SetEnabled(false);
    frame = Frame();
    ExpectColor(At(frame, 540, 960), kRed, "inactive child hidden");
    ExpectColor(At(frame, 700, 960), kRed, "disabled image hidden");
}

TEST_F(Drawing, AlphaBlendsAndGroupAlphaMultipliesDownTheTree) {
    auto* group = MakeBox("group", {540, 960}, {400, 400});
    group->GetComponent<engine::Image>()->color = engine::Color(1, 1, 1, 0);  // invisible frame
    // The group's alpha reaches the child as a factor: red 1 times 0.5 over black gives 0.5.
    group->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    MakeBox("inner", {0, 0}, {100, 100}, group)->GetComponent<engine::Image>()->color = kRed;
    MakeBox("half", {500, 300}, {100, 100})->GetComponent<engine::Image>()->color = engine::Color(0, 0, 1, 0.5f);
    const auto frame = Frame();
    ExpectColor(At(frame, 540, 960), engine::Color(0.5f, 0, 0), "group alpha 0.5 over black");
    ExpectColor(At(frame, 500, 300), engine::Color(0, 0, 0.5f), "own alpha 0.5 over black");
}

TEST_F(Drawing, SpritesKeepTheirOrientationAndAreTinted) {
    // Quadrants: top row red | blue, bottom row green | white.
    engine::PixelBuffer pixels(8, 8);
    // Row 0 is the top row of a pixel buffer although the scene has y up, so red and blue must
    // appear at the greater y.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pixels.Set(x, y, y < 4 ? (x < 4 ? kRed : kBlue) : (x < 4 ? engine::Color::green() : engine::Color::white()));
    auto sprite = engine::Sprite::Create(engine::Texture::FromPixels(pixels));
    auto* box = MakeBox("picture", {540, 960}, {400, 400});
    box->GetComponent<engine::Image>()->sprite = sprite;
    auto* tinted = MakeBox("tinted", {200, 300}, {200, 200});
    tinted->GetComponent<engine::Image>()->sprite = engine::Sprite::Create(engine::Texture::Solid(8, 8, engine::Color::white()));
    // The texture is white, so multiplying by the tint must give exactly the tint.
    tinted->GetComponent<engine::Image>()->color = engine::Color(1, 0.5f, 0);

    const auto frame = Frame();
    // The 8 pixel picture fills 400 units, 50 for each pixel. The samples lie 100 units from the
    // centre, two picture pixels away from the borders between the quadrants.
    ExpectColor(At(frame, 440, 1060), kRed, "top-left", 0.05f);
    ExpectColor(At(frame, 640, 1060), kBlue, "top-right", 0.05f);
    ExpectColor(At(frame, 440, 860), engine::Color::green(), "bottom-left", 0.05f);
    ExpectColor(At(frame, 640, 860), engine::Color::white(), "bottom-right", 0.05f);
    ExpectColor(At(frame, 200, 300), engine::Color(1, 0.5f, 0), "tint multiplies the picture");
}

TEST_F(Drawing, ClipsNestAndCutDrawing) {
    Step();
    // Draws straight through the renderer instead of the scene. The result is read back without
    // another Step, which would draw a new frame.
    engine::Renderer& r = *runtime->renderer();
    r.BeginFrame(engine::Color::black());
    r.PushClip({100, 100, 400, 400});
    // A clip is x, y, width and height: the outer one covers 100 to 500 and this one 300 to 700.
    r.PushClip({300, 300, 400, 400});  // intersects to 300..500
    // The fill covers the whole frame, so the clips alone decide what turns red.
    r.FillRect({0, 0, 1080, 1920}, kRed);
    r.PopClip();
    r.PopClip();
    r.EndFrame();
    const auto frame = *r.ReadPixels();
    ExpectColor(At(frame, 400, 400), kRed, "inside both");
    ExpectColor(At(frame, 200, 200), engine::Color::black(), "inside the outer only");
    ExpectColor(At(frame, 600, 600), engine::Color::black(), "inside the inner only");
}

TEST_F(Drawing, ScreenshotsAreWrittenAsPngAndCanBeReadBack) {
    MakeBox("box", {540, 960}, {300, 300})->GetComponent<engine::Image>()->color = kRed;
    const auto file = folder.path() / "datas" / "shot.png";
    std::string error;
    ASSERT_TRUE(runtime->SaveScreenshot(file, &error)) << error;
    const auto loaded = engine::LoadPng(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, 1080);
    EXPECT_EQ(loaded->height, 1920);
    ExpectColor(At(*loaded, 540, 960), kRed, "saved pixels");
    // No temporary file is left next to the finished picture.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

    // A capture asked for during a frame is written once that frame is drawn.
    std::vector<bool> results;
    const auto captured = folder.path() / "captured.png";
    // Only asks for the capture. The file and the callback come with the next Step, so no file
    // exists on the next line.
    runtime->CaptureScreenshot(captured, [&](bool ok) { results.push_back(ok); });
    EXPECT_FALSE(std::filesystem::exists(captured));
    Step();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(engine::LoadPng(captured));

    // An unwritable place fails cleanly and says why.
    engine::LogCapture log;
    // An ordinary file stands where the next path needs a folder, so nothing can be created below
    // it.
    ASSERT_TRUE(engine::WriteFileAtomically(folder.path() / "blocker", "x"));
    runtime->CaptureScreenshot(folder.path() / "blocker" / "shot.png", [&](bool ok) { results.push_back(ok); });
    Step();
    // The list grows by one entry for each capture, which also shows that the callback runs once
    // each time, on failure as on success.
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_TRUE(log.Contains("Screen capture"));
}

TEST_F(Drawing, TexturesLoadFromPngBytesAndRejectGarbage) {
    engine::PixelBuffer pixels(3, 2);
    // Only the last pixel is coloured, so swapped sides or a flipped picture would move it.
    pixels.Set(2, 1, kBlue);
    const auto file = folder.path() / "small.png";
    ASSERT_TRUE(engine::SavePng(pixels, file));
    const std::string bytes = engine::ReadWholeFile(file).value();
    auto texture = engine::Texture::LoadMemory(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    ExpectColor(texture->ReadPixels().At(2, 1), kBlue, "pixel kept");

    std::string error;
    // Five bytes are fewer than the eight of a PNG signature.
    const std::uint8_t garbage[] = {1, 2, 3, 4, 5};
    EXPECT_FALSE(engine::Texture::LoadMemory(garbage, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(engine::Texture::LoadFile(folder.path() / "missing.png", &error));
}

// A screen may hold pictures it never shows (a long list scrolled away): a bundle's PNG is
// decoded only when it is drawn or read, with its size known before.
TEST_F(Drawing, APictureLoadedForShowingIsDecodedOnlyOnceItIsDrawn) {
    const std::string bytes = Card("card.png", 64, 32, kBlue);
    // Both come from the same bytes, so the only difference between them is where they are placed.
    const auto shown = ForShowing(bytes), scrolledAway = ForShowing(bytes);
    ASSERT_TRUE(shown && scrolledAway);
    EXPECT_EQ(shown->width(), 64);
    EXPECT_EQ(shown->height(), 32);
    EXPECT_FALSE(shown->decoded());
    EXPECT_EQ(shown->bytes(), bytes.size()) << "until drawn, only its file's bytes";

    auto* inView = MakeBox("inView", {540, 960}, {640, 320})->GetComponent<engine::Image>();
    inView->sprite = engine::Sprite::Create(shown);
    // Centred at 3000 with a height of 320, it covers 2840 to 3160, wholly above the 1920 of the
    // frame.
    auto* outOfView = MakeBox("outOfView", {540, 3000}, {640, 320})->GetComponent<engine::Image>();
    outOfView->sprite = engine::Sprite::Create(scrolledAway);
    const auto frame = Frame();
    EXPECT_TRUE(shown->decoded());
    // Once decoded the texture counts its pixels at four bytes each, 64 * 32 * 4 = 8192, and no
    // longer the file's bytes.
    EXPECT_EQ(shown->bytes(), 64u * 32u * 4u);
    EXPECT_FALSE(scrolledAway->decoded()) << "drawn nowhere on the surface";
    ExpectColor(At(frame, 400, 960), kRed, "the picture's left half");
    ExpectColor(At(frame, 700, 960), kBlue, "the picture's right half");
    // Column 40 is in the right half, which starts at 32, so it is blue. Reading pixels decodes a
    // picture even if it was not drawn.
    EXPECT_EQ(scrolledAway->ReadPixels().At(40, 10).b, 1.0f) << "read: decoded then";
}

// Under an opaque panel (the closed curtain over a screen being built) a picture cannot be
// seen, so it is not decoded; one the panel covers only in part is.
TEST_F(Drawing, APictureHiddenUnderAnOpaquePanelIsNotDecoded) {
    const std::string bytes = Card("card.png", 64, 32, kBlue);
    const auto hidden = ForShowing(bytes), peeking = ForShowing(bytes);
    MakeBox("hidden", {540, 960}, {640, 320})->GetComponent<engine::Image>()->sprite = engine::Sprite::Create(hidden);
    MakeBox("peeking", {540, 1500}, {640, 320})->GetComponent<engine::Image>()->sprite = engine::Sprite::Create(peeking);
    // Added last, so it is drawn over both pictures. It covers y from 500 to 1500: the hidden one,
    // 800 to 1120, lies wholly under it, while the peeking one reaches up to 1660.
    MakeBox("panel", {540, 1000}, {1080, 1000})->GetComponent<engine::Image>()->color = kRed;
    const auto frame = Frame();
    EXPECT_FALSE(hidden->decoded());
    EXPECT_TRUE(peeking->decoded());
    ExpectColor(At(frame, 540, 960), kRed, "the panel");
    // 1600 is above the panel's edge at 1500, and 620 is right of the card's middle at 540, hence
    // blue.
    ExpectColor(At(frame, 620, 1600), kBlue, "the part not under it");
}

// A file read for showing is decoded once drawn, its checksums checked then: a file
// damaged on disk shows nothing and says so.
TEST_F(Drawing, APictureFileReadForShowingIsDecodedWhenDrawnAndCheckedThen) {
    std::string bytes = Card("whole.png", 16, 16, kBlue);
    const auto whole = folder.path() / "whole.png", damaged = folder.path() / "damaged.png";
    // IDAT is the type of the chunk with the pixel data, which starts 4 bytes on, so offset 8 is
    // inside the data. One flipped bit there breaks the chunk's checksum but leaves the header,
    // and so the size, readable.
    bytes[bytes.find("IDAT") + 8] ^= 0x10;
    ASSERT_TRUE(engine::WriteFileAtomically(damaged, bytes));
    const auto good = engine::Texture::LoadFileWhenShown(whole), bad = engine::Texture::LoadFileWhenShown(damaged);
    // Both load, the damaged one too, because its data is not checked before drawing.
    ASSERT_TRUE(good && bad);
    EXPECT_FALSE(good->decoded());
    EXPECT_EQ(good->width(), 16);
    engine::LogCapture log;
    MakeBox("good", {300, 960}, {200, 200})->GetComponent<engine::Image>()->sprite = engine::Sprite::Create(good);
    MakeBox("bad", {800, 960}, {200, 200})->GetComponent<engine::Image>()->sprite = engine::Sprite::Create(bad);
    const auto frame = Frame();
    // The box covers x from 200 to 400, so 350 is in the card's blue right half.
    ExpectColor(At(frame, 350, 960), kBlue, "the whole file");
    ExpectColor(At(frame, 800, 960), engine::Color::black(), "nothing of the damaged one");
    EXPECT_TRUE(log.Contains("The picture damaged cannot be decoded"));
}

TEST_F(Drawing, APictureThatCannotBeDecodedWhenDrawnShowsNothingAndSaysSo) {
    std::string bytes = Card("cut.png", 16, 16, kRed);
    // A PNG signature takes 8 bytes and the header chunk 25, 33 in all, so 40 bytes keep the size
    // and only the start of the next chunk.
    bytes.resize(40);   // the header whole, the pixels gone
    const auto texture =
        engine::Texture::LoadMemoryWhenShown(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(texture) << "its header names its size";
    // A texture loaded from memory has no file name to go by, so the test sets the name that the
    // log message is to show.
    texture->name = "cut";
    engine::LogCapture log;
    MakeBox("box", {540, 960}, {200, 200})->GetComponent<engine::Image>()->sprite = engine::Sprite::Create(texture);
    const auto frame = Frame();
    ExpectColor(At(frame, 540, 960), engine::Color::black(), "nothing drawn");
    EXPECT_TRUE(log.Contains("The picture cut cannot be decoded"));
    // The size from the header stays valid after decoding has failed, so layout can still rely on
    // it.
    EXPECT_EQ(texture->width(), 16);

    const std::uint8_t garbage[] = {1, 2, 3, 4, 5};
    EXPECT_FALSE(engine::Texture::LoadMemoryWhenShown(garbage)) << "no header: refused at once";
}

TEST(Textures, KeepOneCopyInTheFormTheyAreDrawnFrom) {
    using engine::Texture;
    engine::PixelBuffer text(40, 20), photo(40, 20), panel(40, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            // White with only alpha changing, as text has: one byte of coverage for each pixel is
            // enough to keep it.
            text.Set(x, y, engine::Color(1, 1, 1, float(x) / 39));
            photo.Set(x, y, engine::Color(float(x) / 39, 0.5f, float(y) / 19, 1));
            // Opaque but for a see-through column at the left and a faint row at the bottom.
            panel.Set(x, y, x < 3 ? engine::Color::clear() : y == 19 ? engine::Color(0.1f, 0.6f, 0.3f, 0.4f)
                                                                     : engine::Color(0.1f, 0.6f, 0.3f, 1));
        }
    const auto glyphs = Texture::FromPixels(text);
    const auto picture = Texture::FromPixels(photo);
    const auto sheet = Texture::FromPixels(panel);
    EXPECT_EQ(glyphs->kind(), Texture::Kind::Coverage);
    // 40 * 20 = 800 bytes, a quarter of what four bytes a pixel would take.
    EXPECT_EQ(glyphs->bytes(), 40u * 20u) << "a byte a pixel";
    EXPECT_EQ(picture->kind(), Texture::Kind::Opaque);
    EXPECT_EQ(sheet->kind(), Texture::Kind::Translucent);
    EXPECT_EQ(picture->opaqueArea(), (engine::PixelBox{0, 0, 40, 20}));
    // The box gives left, top, right and bottom, with the last two not included: columns 3 to 39
    // and rows 0 to 18 are opaque.
    EXPECT_EQ(sheet->opaqueArea(), (engine::PixelBox{3, 0, 40, 19}));
    // The rightmost column of the ramp has alpha 1, yet a coverage texture reports no opaque area.
    EXPECT_TRUE(glyphs->opaqueArea().empty());
    // Read back as straight alpha, to within the rounding of premultiplied bytes.
    for (const auto& [texture, pixels] : {std::pair{glyphs, text}, std::pair{picture, photo}, std::pair{sheet, panel}}) {
        const auto back = texture->ReadPixels();
        ASSERT_EQ(back.width, 40);
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{20, 10}, std::pair{39, 19}, std::pair{5, 19}}) {
            const engine::Color want = pixels.At(x, y), got = back.At(x, y);
            // Half a byte step is the most that rounding alpha to a byte can add.
            EXPECT_NEAR(got.a, want.a, 0.5f / 255) << x << "," << y;
            // Faint pixels are left out because premultiplied bytes keep few colour steps at low
            // alpha. At alpha 0.4 a channel of 0.1 is stored as about 10 and read back as 10 /
            // 102, or 0.098, which is still close enough.
            if (want.a > 0.3f) ExpectColor(got, want, "colour of a visible pixel");
        }
    }
    const auto version = sheet->version();
    ASSERT_TRUE(sheet->SetPixels(photo));
    // The version goes up by one for one change of pixels, and kind and opaque area follow the new
    // content instead of staying as first found.
    EXPECT_EQ(sheet->version(), version + 1);
    EXPECT_EQ(sheet->kind(), Texture::Kind::Opaque);
    EXPECT_EQ(sheet->opaqueArea(), (engine::PixelBox{0, 0, 40, 20})) << "found again for the new pixels";
}

TEST(NoDisplay, ScreenshotsFailCleanly) {
    testsupport::TempDataFolder folder;
    auto options = testsupport::TestRuntime::DefaultOptions();
    // This test builds its own runtime, because the display has to be switched off in the options
    // before the start.
    options.display = engine::RuntimeOptions::Display::None;
    testsupport::TestRuntime rt(options);
    engine::LogCapture log;
    // Starts as true, so that false below proves the callback ran and reported the failure.
    bool result = true;
    rt->CaptureScreenshot(folder.path() / "x.png", [&](bool ok) { result = ok; });
    rt.Step();
    EXPECT_FALSE(result);
    // The direct way fails as well, by its return value and without a Step.
    EXPECT_FALSE(rt->SaveScreenshot(folder.path() / "y.png"));
}
