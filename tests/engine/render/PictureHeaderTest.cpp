// Picture sizes read from the header alone, as downloaded pictures are checked before
// they are decoded.
#include <gtest/gtest.h>

#include "engine/AtomicFile.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/PixelBuffer.h"
#include "support/TempDataFolder.h"

namespace {

using engine::PictureFormat;

std::optional<engine::PictureHeader> DeclaredPictureSize(std::string_view bytes) { return engine::ReadPictureHeader(bytes); }

std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += char(v);
    return out;
}

struct Frame {
    int left, top, width, height;
};

// A GIF with a global colour table of two and a graphic control extension before each
// frame, each frame one sub-block of data.
std::string Gif(int width, int height, std::initializer_list<Frame> frames) {
    const auto little = [](int v) { return Bytes({v & 0xFF, (v >> 8) & 0xFF}); };
    std::string out = "GIF89a" + little(width) + little(height) + Bytes({0x80, 0, 0, 0, 0, 0, 255, 255, 255});
    for (const Frame& f : frames) {
        out += Bytes({0x21, 0xF9, 4, 0, 0, 0, 0, 0});
        out += Bytes({0x2C}) + little(f.left) + little(f.top) + little(f.width) + little(f.height) + Bytes({0});
        out += Bytes({2, 2, 0x44, 0x01, 0});
    }
    return out + ";";
}

std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    out += Bytes({0, 0, 0, 13}) + "IHDR";
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 0xFF);
    return out + Bytes({8, 6, 0, 0, 0});
}

TEST(PictureHeader, ReadsTheDeclaredSizeOfEachKnownFormat) {
    struct Case {
        const char* what;
        std::string bytes;
        int width, height;
    };
    // A JPEG whose frame follows an application segment and a fill byte.
    const std::string jpeg = Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x4A, 0x46, 0xFF, 0xFF, 0xC2, 0x00, 0x11, 0x08,
                                    0x01, 0x2C, 0x02, 0x58, 0x03});
    const Case cases[] = {
        {"png", PngHeader(600, 200), 600, 200},
        {"png over the side limit", PngHeader(100000, 1), 100000, 1},
        {"gif", Gif(320, 240, {{0, 0, 320, 240}}), 320, 240},
        // The decoder makes a frame as large as the frame says, not as the screen does.
        {"gif with a frame larger than its screen", Gif(10, 10, {{0, 0, 4, 4}, {100, 0, 30000, 30000}}), 30100, 30000},
        {"jpeg", jpeg, 600, 300},
    };
    for (const auto& c : cases) {
        const auto size = DeclaredPictureSize(c.bytes);
        ASSERT_TRUE(size) << c.what;
        EXPECT_EQ(size->width, c.width) << c.what;
        EXPECT_EQ(size->height, c.height) << c.what;
    }
}

TEST(PictureHeader, RefusesWhatItCannotRead) {
    const std::string refused[] = {
        "",
        "<html>not a picture</html>",
        PngHeader(600, 200).substr(0, 20),                            // cut short
        PngHeader(0, 200),                                            // no area
        Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10}),                  // a JPEG with no frame
        Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x00, 0xFF, 0xC0}),      // a segment length below its own two bytes
        std::string("GIF87a") + Bytes({0x00, 0x00, 0x10, 0x00}),
        Gif(16, 16, {}),                                              // a GIF without a frame
        Gif(16, 16, {{0, 0, 16, 16}}).substr(0, 30),                  // a frame cut short
    };
    for (const auto& bytes : refused) EXPECT_FALSE(DeclaredPictureSize(bytes)) << bytes.size() << " bytes";
}

TEST(PictureHeader, AgreesWithAPictureTheGameWrites) {
    testsupport::TempDataFolder folder;
    engine::PixelBuffer picture(37, 21);
    const auto file = folder.path() / "written.png";
    ASSERT_TRUE(engine::SavePng(picture, file));
    const auto size = DeclaredPictureSize(engine::ReadWholeFile(file).value_or(""));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 37);
    EXPECT_EQ(size->height, 21);
}

}  // namespace
