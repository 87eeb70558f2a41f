// A bundle's pictures, read by libpng straight into the memory they are drawn from, come
// out as the same pixels SDL2_image reads from the same file, whatever the file holds.
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "engine/render/PngPixels.h"
#include "engine/render/Texture.h"

namespace {

// Writes small PNG files in memory with libpng and reads them back through the engine. Kind
// describes a picture's format, Sample supplies its values and Encode packs them into a file's
// bytes. The first test decodes those bytes by two routes and wants identical pixels; the second
// damages a file, or asks for the wrong size, and wants a refusal with a message. A case with its
// own palette alpha fills transparency, which is read for palette pictures alone.
struct Kind {
    const char* name;
    int colorType;
    int bitDepth;
    bool interlaced = false;
    std::vector<png_byte> transparency = {};   // palette pictures: alpha per entry
};

// A sample of the picture's own kind at (x, y) for channel c: a pattern that reaches 0 and
// the largest value.
unsigned Sample(const Kind& kind, int x, int y, int c) {
    const unsigned top = (1u << kind.bitDepth) - 1;
    // An index from 0 to 15, which suits the 16-entry palette at both 8 and 4 bits.
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE) return unsigned(x * 3 + y * 5) % 16;
    const unsigned v = unsigned(x * 37 + y * 53 + c * 91) % 256;
    // 16-bit samples get v as high byte and x as low byte, so reduction to 8 bits has something to
    // drop. Otherwise v is scaled to the depth: unchanged at 8 bits, and at 1 bit it is 1 only
    // where v is 255.
    return kind.bitDepth == 16 ? v * 256 + unsigned(x % 256) : v * top / 255;
}

std::string Encode(const Kind& kind, int w, int h) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The callback captures nothing, as libpng takes a plain function pointer, and finds the
    // output string through the io pointer. That string must outlive the writing.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), n);
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), kind.bitDepth, kind.colorType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> palette;
        for (int i = 0; i < 16; ++i) palette.push_back({png_byte(i * 16), png_byte(255 - i * 9), png_byte(i * 5)});
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
        // The list may be shorter than the palette; PNG treats the remaining entries as opaque.
        // With {0, 128, 255, 40}, entries 4 to 15 are opaque.
        if (!kind.transparency.empty())
            png_set_tRNS(png, info, kind.transparency.data(), int(kind.transparency.size()), nullptr);
    }
    png_write_info(png, info);
    const int channels = png_get_channels(png, info);
    const int bytesPerSample = kind.bitDepth == 16 ? 2 : 1;
    // Zeroed because samples under 8 bits are ORed into place, which also leaves the padding bits
    // at a row's end clear.
    std::vector<std::vector<png_byte>> rows(std::size_t(h), std::vector<png_byte>(png_get_rowbytes(png, info), 0));
    for (int y = 0; y < h; ++y) {
        int bit = 0;
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c) {
                const unsigned v = Sample(kind, x, y, c);
                if (kind.bitDepth < 8) {
                    // PNG packs the leftmost pixel into the highest bits. At 4 bits the first
                    // sample shifts by 4 and the second by 0; at 1 bit, bit 10 lands in byte 1
                    // shifted by 8 - 1 - 2 = 5.
                    rows[std::size_t(y)][std::size_t(bit / 8)] |= png_byte(v << (8 - kind.bitDepth - bit % 8));
                    bit += kind.bitDepth;
                } else if (bytesPerSample == 2) {
                    // PNG stores 16-bit samples high byte first, whatever the machine's order.
                    rows[std::size_t(y)][std::size_t((x * channels + c) * 2)] = png_byte(v >> 8);
                    rows[std::size_t(y)][std::size_t((x * channels + c) * 2 + 1)] = png_byte(v);
                } else {
                    rows[std::size_t(y)][std::size_t(x * channels + c)] = png_byte(v);
                }
            }
    }
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    // Takes complete rows even for an interlaced picture and makes the Adam7 passes itself, so the
    // rows need no rearranging.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

TEST(PngPictures, DecodeToTheSamePixelsAsSdlImageWhateverTheFileHolds) {
    const Kind kinds[] = {
        {"RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8},
        {"RGB", PNG_COLOR_TYPE_RGB, 8},
        {"grey", PNG_COLOR_TYPE_GRAY, 8},
        {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"two-level grey", PNG_COLOR_TYPE_GRAY, 1},
        {"16-bit RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 16},
        {"interlaced RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8, true},
        {"palette", PNG_COLOR_TYPE_PALETTE, 8},
        {"palette with faint entries", PNG_COLOR_TYPE_PALETTE, 8, false, {0, 128, 255, 40}},
        {"4-bit palette", PNG_COLOR_TYPE_PALETTE, 4},
    };
    // An odd width leaves the last byte of a 1-bit or 4-bit row partly filled: 67 one-bit pixels
    // take 9 bytes with 3 bits used in the last.
    const int w = 67, h = 21;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::string file = Encode(kind, w, h);
        const std::span bytes(reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
        const auto byLibpng = engine::Texture::LoadMemoryWhenShown(bytes);
        const auto bySdl = engine::Texture::LoadMemory(bytes);
        ASSERT_TRUE(byLibpng && bySdl);
        // Still encoded here, so the pixels compared below come from a decode that happens
        // afterwards.
        ASSERT_FALSE(byLibpng->decoded());
        EXPECT_EQ(byLibpng->kind(), bySdl->kind());
        const engine::PixelBuffer mine = byLibpng->ReadPixels(), theirs = bySdl->ReadPixels();
        ASSERT_EQ(mine.width, w);
        ASSERT_EQ(mine.height, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 4; ++c) {
                    // Four bytes per pixel, row after row: channel 3 of pixel (2, 1) is at (67 +
                    // 2) * 4 + 3 = 279.
                    const std::size_t at = (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4 + std::size_t(c);
                    ASSERT_EQ(int(mine.rgba[at]), int(theirs.rgba[at])) << "pixel " << x << ", " << y << " channel " << c;
                }
    }
}

// A damaged picture is refused with a reason, never read past its end nor into a picture of
// another size than the one its header promised.
TEST(PngPictures, ADamagedFileIsRefusedWithAReason) {
    const Kind rgba{"RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8};
    const std::string whole = Encode(rgba, 40, 30);
    struct Case {
        const char* name;
        std::string file;
        // The size asked of the decoder, which one case sets apart from the file's own 40 x 30.
        int width, height;
    };
    std::string flipped = whole;
    // The chunk's data starts 4 bytes after the start of its name, so this flips one bit in the
    // fifth data byte and the chunk's checksum no longer matches.
    flipped[flipped.find("IDAT") + 8] ^= 0x10;
    const Case cases[] = {
        {"a byte of its pixel data changed", flipped, 40, 30},
        {"cut short", whole.substr(0, whole.size() / 2), 40, 30},
        {"only its header", whole.substr(0, 33), 40, 30},
        {"not the size asked for", whole, 41, 30},
        {"not a picture", std::string(200, 'x'), 40, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        const std::span bytes(reinterpret_cast<const std::uint8_t*>(c.file.data()), c.file.size());
        EXPECT_FALSE(engine::detail::DecodePng(bytes, c.width, c.height, engine::detail::PngBytes::AsRead, why));
        EXPECT_FALSE(why.empty());
    }
}

}  // namespace
