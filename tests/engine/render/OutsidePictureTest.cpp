// Pictures from outside: PNG, JPEG and GIF within the limits are decoded; any other format
// the image library knows, and any declared size over the limits, is refused unread.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/render/OutsidePicture.h"
#include "support/PlainPng.h"
#include "support/TempDataFolder.h"

namespace {

// The image library's own writers, into memory.
template <class Write>
std::string Written(int width, int height, Write write) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // A memory stream cannot grow, so the buffer is made large enough beforehand: 65536 bytes for
    // pictures of a few pixels a side.
    std::string bytes(1 << 16, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), int(bytes.size()));
    EXPECT_EQ(write(surface, out), 0);
    // The stream's position is the number of bytes written, and it must be read before the stream
    // is closed. The writers passed in give 0 for the "free the stream" argument, so it is still
    // open here.
    bytes.resize(std::size_t(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return bytes;
}

// One white pixel.
const std::string kGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                       ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                       35);

TEST(OutsidePicture, DecodesPngJpegAndGifWithinTheLimits) {
    testsupport::TempDataFolder folder;
    struct Case {
        const char* what;
        std::string bytes;
        int width, height;
    };
    const Case cases[] = {
        {"png", testsupport::PlainPng(folder.path(), 37, 21), 37, 21},
        {"png at the side limit", testsupport::PlainPng(folder.path(), engine::kMaxOutsidePictureSide, 1), 4096, 1},
        {"jpeg", Written(24, 16, [](SDL_Surface* s, SDL_RWops* out) { return IMG_SaveJPG_RW(s, out, 0, 90); }), 24, 16},
        {"gif", kGif, 1, 1},
    };
    for (const Case& c : cases) {
        std::string why;
        const auto texture = engine::DecodeOutsidePicture(c.bytes, &why);
        // Stops here on failure, since the size checks below dereference the texture.
        ASSERT_TRUE(texture) << c.what << ": " << why;
        EXPECT_EQ(texture->width(), c.width) << c.what;
        EXPECT_EQ(texture->height(), c.height) << c.what;
    }
}

TEST(OutsidePicture, RefusesOtherFormatsAndOversizedPicturesBeforeDecoding) {
    testsupport::TempDataFolder folder;
    std::string bigGif = kGif;
    // A GIF's width follows the six-byte signature, low byte first, so these two bytes alone turn
    // 1 into 0xFF + 0xFF * 256 = 65535. The height stays 1.
    bigGif[6] = bigGif[7] = '\xff';  // a screen of 65535 x 1 in 35 bytes
    const std::string png = testsupport::PlainPng(folder.path(), 8, 8);
    struct Case {
        const char* what;
        std::string bytes;
        const char* why;
    };
    // The XCF string carries an explicit length because it holds zero bytes that would otherwise
    // end it. The last picture is a valid 8 x 8 PNG padded with a full limit's worth of zeros, so
    // its total is over by the PNG's own length.
    const Case cases[] = {
        {"svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="30000"><rect width="9" height="9"/></svg>)",
         "not a PNG, JPEG or GIF picture"},
        {"svg of a few pixels", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"></svg>)",
         "not a PNG, JPEG or GIF picture"},
        {"bmp", Written(4, 4, [](SDL_Surface* s, SDL_RWops* out) { return SDL_SaveBMP_RW(s, out, 0); }),
         "not a PNG, JPEG or GIF picture"},
        {"xcf", std::string("gimp xcf v011\0\0\0\x75\x30\0\0\x75\x30", 22), "not a PNG, JPEG or GIF picture"},
        {"png over the side limit", testsupport::PlainPng(folder.path(), engine::kMaxOutsidePictureSide + 1, 1),
         "the picture is 4097 x 1, over 4096 a side"},
        {"gif over the side limit", bigGif, "the picture is 65535 x 1, over 4096 a side"},
        {"png over the byte limit", png + std::string(engine::kMaxOutsidePictureBytes, '\0'),
         "the picture is larger than 8388608 bytes"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a reason left by an earlier one cannot satisfy the
        // comparison.
        std::string why;
        EXPECT_FALSE(engine::CheckOutsidePicture(c.bytes, &why)) << c.what;
        EXPECT_EQ(why, c.why) << c.what;
        // Decoding must refuse on its own, without the caller having run the check first; the
        // reason argument may be left out.
        EXPECT_FALSE(engine::DecodeOutsidePicture(c.bytes)) << c.what;
    }
}

}  // namespace
