// Straight-alpha pixels to the premultiplied words the compositor draws from, copied or
// where a decoder wrote them, and the largest opaque rectangle of a picture.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/render/Premultiplied.h"

namespace {

using namespace engine::detail;

// Checks premultiplication and the search for an opaque rectangle against slower reference code.
// Straight packs a source pixel in either word order, Premultiplied computes the expected result,
// and Sweep lays out alphas against channel values. The same words go through the copying route
// and, by way of InPlace, through the one that converts where the pixels lie, and both must agree
// with the reference. LargestOpaqueArea plays the same part for the box search on random shapes.
// The tests release the pictures they receive.
std::uint32_t Straight(WordOrder order, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return order == WordOrder::Argb ? a << 24 | r << 16 | g << 8 | b : a << 24 | b << 16 | g << 8 | r;
}

std::uint32_t Premultiplied(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    // Adding 127 before dividing rounds to the nearest: 10 * 19 = 190 gives 317 / 255 = 1, and 200
    // * 100 = 20000 gives 20127 / 255 = 78. No tie can occur, since 255 is odd.
    const auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | pre(r) << 16 | pre(g) << 8 | pre(b);
}

// Every alpha down, every channel value across; 259 wide, so each row ends in pixels left
// over from four at a time.
struct Sweep {
    static constexpr int kWidth = 259, kHeight = 256;
    // The three channels differ at most positions, so swapped channels show up. Multiplying by 7,
    // an odd number, still takes blue through all 256 values.
    static std::uint32_t Red(int x) { return std::uint32_t(x % 256); }
    static std::uint32_t Green(int x) { return std::uint32_t(255 - x % 256); }
    static std::uint32_t Blue(int x) { return std::uint32_t(x * 7 % 256); }
    static std::vector<std::uint32_t> Words(WordOrder order) {
        std::vector<std::uint32_t> words;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) words.push_back(Straight(order, Red(x), Green(x), Blue(x), std::uint32_t(y)));
        return words;
    }
    // Returns nothing because GoogleTest's ASSERT macros need a void function; a failure leaves
    // this function but not the test that called it.
    static void Expect(pixman_image_t* image) {
        ASSERT_EQ(pixman_image_get_format(image), PIXMAN_a8r8g8b8);
        const auto* words = pixman_image_get_data(image);
        // Pixman gives the stride in bytes; the words are 4 bytes wide.
        const int stride = pixman_image_get_stride(image) / 4;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                ASSERT_EQ(words[y * stride + x], Premultiplied(Red(x), Green(x), Blue(x), std::uint32_t(y)))
                    << "pixel " << x << ", " << y;
    }
};

// Straight words written into picture memory as a decoder would, then made a picture.
std::optional<PremultipliedImage> InPlace(const std::vector<std::uint32_t>& words, int w, int h, WordOrder order) {
    PremultiplyInPlace picture(AllocatePixels(words.size() * 4), w, h, order);
    for (int y = 0; y < h; ++y) {
        std::memcpy(picture.row(y), &words[std::size_t(y) * std::size_t(w)], std::size_t(w) * 4);
        // Reported after the row is completely filled, since the conversion works on what is
        // there. Finish comes after the last row.
        picture.Written(y);
    }
    return picture.Finish();
}

TEST(Premultiplied, EveryChannelTimesEveryAlphaRoundsToTheNearest) {
    for (const WordOrder order : {WordOrder::Argb, WordOrder::Abgr}) {
        SCOPED_TRACE(order == WordOrder::Argb ? "ARGB words" : "RGBA bytes");
        const auto words = Sweep::Words(order);
        const auto copied = Premultiply(reinterpret_cast<const std::uint8_t*>(words.data()), Sweep::kWidth * 4, Sweep::kWidth,
                                        Sweep::kHeight, order);
        ASSERT_TRUE(copied);
        // Alphas from 0 to 255 and varied colours rule out both smaller forms, so the full ARGB
        // picture is expected.
        EXPECT_FALSE(copied->white || copied->opaque);
        Sweep::Expect(copied->image);
        // The caller holds a reference to the returned image and has to drop it.
        pixman_image_unref(copied->image);

        const auto inPlace = InPlace(words, Sweep::kWidth, Sweep::kHeight, order);
        ASSERT_TRUE(inPlace);
        EXPECT_FALSE(inPlace->white || inPlace->opaque);
        Sweep::Expect(inPlace->image);
        pixman_image_unref(inPlace->image);
    }
}

TEST(Premultiplied, OpaqueAndWhitePicturesTakeTheirSmallerFormsEitherWay) {
    // Seven pixels are one group of four and three left over, and a 7-byte alpha row has to be
    // padded to pixman's 4-byte stride, so the checks below must go by stride.
    const int w = 7, h = 3;
    std::vector<std::uint32_t> opaque, white;
    for (int i = 0; i < w * h; ++i) {
        opaque.push_back(Straight(WordOrder::Abgr, std::uint32_t(i * 9), 200, std::uint32_t(255 - i), 255));
        white.push_back(Straight(WordOrder::Abgr, 255, 255, 255, std::uint32_t(i * 12)));
    }
    // The picture must still count as white, with alpha 0 expected at this pixel.
    white[5] = Straight(WordOrder::Abgr, 10, 20, 30, 0);   // colour under alpha 0 is no colour
    const auto bytes = [](const std::vector<std::uint32_t>& words) { return reinterpret_cast<const std::uint8_t*>(words.data()); };
    // The order matters to the loop: the first two are the opaque picture and the last two the
    // white one, with copied at even places and in place at odd ones.
    const std::optional<PremultipliedImage> pictures[] = {
        Premultiply(bytes(opaque), w * 4, w, h, WordOrder::Abgr), InPlace(opaque, w, h, WordOrder::Abgr),
        Premultiply(bytes(white), w * 4, w, h, WordOrder::Abgr), InPlace(white, w, h, WordOrder::Abgr)};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k % 2 ? "in place" : "copied");
        ASSERT_TRUE(pictures[k]);
        pixman_image_t* image = pictures[k]->image;
        if (k < 2) {
            EXPECT_TRUE(pictures[k]->opaque);
            EXPECT_FALSE(pictures[k]->white);
            ASSERT_EQ(pixman_image_get_format(image), PIXMAN_x8r8g8b8);
            const auto* words = pixman_image_get_data(image);
            // Whole words are compared, so the unused top byte must be 255 as well. The source was
            // in Abgr order and the expectation is in Argb, so red and blue must have changed
            // places. Pixel 9 is row 1, column 2.
            for (int i = 0; i < w * h; ++i)
                EXPECT_EQ(words[(i / w) * pixman_image_get_stride(image) / 4 + i % w],
                          Straight(WordOrder::Argb, std::uint32_t(i * 9), 200, std::uint32_t(255 - i), 255));
        } else {
            EXPECT_TRUE(pictures[k]->white);
            EXPECT_FALSE(pictures[k]->opaque);
            ASSERT_EQ(pixman_image_get_format(image), PIXMAN_a8);
            const auto* alpha = reinterpret_cast<const std::uint8_t*>(pixman_image_get_data(image));
            // One byte per pixel here, so the stride is used undivided.
            for (int i = 0; i < w * h; ++i)
                EXPECT_EQ(alpha[(i / w) * pixman_image_get_stride(image) + i % w], i == 5 ? 0 : i * 12) << i;
        }
        pixman_image_unref(image);
    }
}

// The largest area by trying every rectangle.
std::int64_t LargestOpaqueArea(const std::vector<bool>& opaque, int w, int h) {
    // Stays 0 when no pixel is opaque, matching an empty box.
    std::int64_t best = 0;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0)
            for (int x1 = x0 + 1; x1 <= w && opaque[std::size_t(y0 * w + x1 - 1)]; ++x1)
                for (int y1 = y0 + 1; y1 <= h; ++y1) {
                    // Only the newest row needs testing, because the rows above it passed in
                    // earlier turns. The first row that fails ends the downward growth, as no
                    // taller rectangle with these sides can be opaque.
                    bool all = true;
                    for (int x = x0; x < x1 && all; ++x) all = opaque[std::size_t((y1 - 1) * w + x)];
                    if (!all) break;
                    best = std::max(best, std::int64_t(x1 - x0) * (y1 - y0));
                }
    return best;
}

TEST(Premultiplied, TheLargestOpaqueBoxIsFoundInShapesOfEverySort) {
    // A fixed seed repeats the same shapes on every run, so a failing round can be reproduced from
    // its number.
    std::mt19937 random(29);
    for (int round = 0; round < 300; ++round) {
        const int w = 1 + int(random() % 37), h = 1 + int(random() % 23);
        std::vector<bool> opaque(std::size_t(w * h), false);
        // A few opaque blocks, some overlapping, then holes punched and specks added.
        for (int block = int(random() % 4); block-- > 0;) {
            const int x0 = int(random() % w), y0 = int(random() % h);
            // The far edges are exclusive and stay within the picture: x1 runs from x0 + 1 to w,
            // so a block has at least one pixel.
            const int x1 = x0 + 1 + int(random() % (w - x0)), y1 = y0 + 1 + int(random() % (h - y0));
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) opaque[std::size_t(y * w + x)] = true;
        }
        // A flip punches a hole in a block or adds a speck outside one; two flips of the same
        // pixel cancel out.
        for (int speck = int(random() % 6); speck-- > 0;) opaque[random() % opaque.size()].flip();
        // Rows of exactly w * 4 bytes have no padding, which lets the words be filled with one
        // running index.
        pixman_image_t* image = CreateImage(PIXMAN_a8r8g8b8, w, h, w * 4);
        ASSERT_TRUE(image);
        auto* words = pixman_image_get_data(image);
        // The remainder by 255 is at most 254, so a pixel meant to be translucent can never come
        // out opaque.
        for (int i = 0; i < w * h; ++i) words[i] = opaque[std::size_t(i)] ? 0xff336699u : std::uint32_t(random() % 255) << 24;

        const engine::PixelBox box = LargestOpaqueBox(image);
        SCOPED_TRACE(testing::Message() << "round " << round << ", " << w << " x " << h);
        // Areas are compared rather than positions, since several rectangles may tie for the
        // largest. The loop that follows shows that the box really is opaque.
        EXPECT_EQ(std::int64_t(box.x1 - box.x0) * (box.y1 - box.y0), LargestOpaqueArea(opaque, w, h));
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x) ASSERT_TRUE(opaque[std::size_t(y * w + x)]) << x << ", " << y;
        pixman_image_unref(image);
    }
}

}  // namespace
