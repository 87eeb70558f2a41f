#include "engine/render/Premultiplied.h"

#include <SDL_endian.h>
#include <sys/mman.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include <unistd.h>

namespace engine::detail {
namespace {

static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "pixels are read as little-endian words");

constexpr std::uint32_t Alpha(std::uint32_t v) { return v >> 24; }

// Smaller pictures come from the heap, where they fit between others.
constexpr std::size_t kOwnPagesFrom = 64u << 10;
constexpr std::size_t kHugePagesFrom = 2u << 20;

void Unmap(pixman_image_t*, void* data) {
    auto* bytes = static_cast<std::size_t*>(data);
    munmap(bytes, *bytes);
}

void Free(pixman_image_t*, void* data) { std::free(data); }

// What a row holds: pixels not fully opaque, and visible pixels that are not white.
struct RowFlags {
    bool notOpaque = false;
    bool notWhite = false;
};

RowFlags ScanTail(const std::uint32_t* p, int from, int w) {
    std::uint32_t all = 0xffffffffu, notWhite = 0;
    for (int x = from; x < w; ++x) {
        const std::uint32_t v = p[x];
        all &= v;
        notWhite |= Alpha(v) != 0 && (v & 0x00ffffffu) != 0x00ffffffu;
    }
    return {Alpha(all) != 0xffu, notWhite != 0};
}

// Each channel becomes (c * a + 127) / 255, computed as (t + (t >> 8)) >> 8 with
// t = c * a + 128, which gives the same for every c and a; two channels to a word here.
template <WordOrder order>
void PremultiplyTail(const std::uint32_t* in, std::uint32_t* out, int from, int w) {
    for (int x = from; x < w; ++x) {
        const std::uint32_t v = in[x];
        const std::uint32_t a = Alpha(v);
        std::uint32_t outer = (v & 0x00ff00ffu) * a + 0x00800080u;
        outer = ((outer + ((outer >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
        std::uint32_t g = ((v >> 8) & 0xffu) * a + 0x80u;
        g = (g + (g >> 8)) & 0xff00u;
        if constexpr (order == WordOrder::Abgr) outer = (outer & 0xffu) << 16 | outer >> 16;
        out[x] = a << 24 | outer | g;
    }
}

void SwapRedBlueTail(const std::uint32_t* in, std::uint32_t* out, int from, int w) {
    for (int x = from; x < w; ++x) {
        const std::uint32_t v = in[x];
        out[x] = (v & 0xff00ff00u) | (v & 0xffu) << 16 | (v >> 16 & 0xffu);
    }
}

// Four pixels at a time where the machine has SSE2 (every x86-64), the rest one by one.
#if defined(__SSE2__)
RowFlags ScanRow(const std::uint32_t* p, int w) {
    const __m128i alpha = _mm_set1_epi32(int(0xff000000u)), colour = _mm_set1_epi32(0x00ffffff);
    __m128i all = _mm_set1_epi32(-1), notWhite = _mm_setzero_si128();
    int x = 0;
    for (; x + 4 <= w; x += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
        all = _mm_and_si128(all, v);
        const __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(v, alpha), _mm_setzero_si128());
        const __m128i white = _mm_cmpeq_epi32(_mm_and_si128(v, colour), colour);
        notWhite = _mm_or_si128(notWhite, _mm_andnot_si128(_mm_or_si128(clear, white), _mm_set1_epi32(-1)));
    }
    alignas(16) std::uint32_t lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), all);
    const std::uint32_t allAlpha = Alpha(lanes[0] & lanes[1] & lanes[2] & lanes[3]);
    const RowFlags tail = ScanTail(p, x, w);
    return {allAlpha != 0xffu || tail.notOpaque, _mm_movemask_epi8(notWhite) != 0 || tail.notWhite};
}

// Two pixels' channels as 16-bit lanes, alpha in lanes 3 and 7.
template <WordOrder order>
__m128i PremultiplyLanes(__m128i p) {
    // Each pixel's alpha in its four lanes, 255 in the alpha lane itself so alpha stays.
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    a = _mm_or_si128(a, _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0));
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(p, a), _mm_set1_epi16(0x80));
    t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    if constexpr (order == WordOrder::Abgr)
        t = _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
    return t;
}

template <WordOrder order>
void PremultiplyRow(const std::uint32_t* in, std::uint32_t* out, int w) {
    const __m128i zero = _mm_setzero_si128();
    int x = 0;
    for (; x + 4 <= w; x += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i low = PremultiplyLanes<order>(_mm_unpacklo_epi8(v, zero));
        const __m128i high = PremultiplyLanes<order>(_mm_unpackhi_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
    }
    PremultiplyTail<order>(in, out, x, w);
}

void SwapRedBlueRow(const std::uint32_t* in, std::uint32_t* out, int w) {
    const __m128i keep = _mm_set1_epi32(int(0xff00ff00u)), low = _mm_set1_epi32(0xff);
    int x = 0;
    for (; x + 4 <= w; x += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i swapped = _mm_or_si128(_mm_slli_epi32(_mm_and_si128(v, low), 16),
                                             _mm_and_si128(_mm_srli_epi32(v, 16), low));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_or_si128(_mm_and_si128(v, keep), swapped));
    }
    SwapRedBlueTail(in, out, x, w);
}
#else
RowFlags ScanRow(const std::uint32_t* p, int w) { return ScanTail(p, 0, w); }
template <WordOrder order>
void PremultiplyRow(const std::uint32_t* in, std::uint32_t* out, int w) {
    PremultiplyTail<order>(in, out, 0, w);
}
void SwapRedBlueRow(const std::uint32_t* in, std::uint32_t* out, int w) { SwapRedBlueTail(in, out, 0, w); }
#endif

}  // namespace

PixelMemory AllocatePixels(std::size_t bytes) {
    if (bytes < kOwnPagesFrom) {
        void* memory = std::calloc(std::max<std::size_t>(bytes, 4), 1);
        return memory ? PixelMemory{static_cast<std::uint8_t*>(memory), memory, Free} : PixelMemory{};
    }
    // The mapping's length sits in front of the pixels, on a page of its own (pixel rows
    // stay aligned to the page). Every caller writes all of it at once, so its pages are
    // mapped in one call rather than one fault each.
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    const std::size_t length = page + (bytes + page - 1) / page * page;
    // Those of kHugePagesFrom and more (the drawing surface, a picture the size of the
    // screen) take huge pages where the system offers them: the same memory, in far fewer
    // steps.
    const bool huge = length >= kHugePagesFrom;
    void* mapping =
        mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | (huge ? 0 : MAP_POPULATE), -1, 0);
    if (mapping == MAP_FAILED) return {};
#if defined(MADV_HUGEPAGE) && defined(MADV_POPULATE_WRITE)
    if (huge) {
        madvise(mapping, length, MADV_HUGEPAGE);
        madvise(mapping, length, MADV_POPULATE_WRITE);
    }
#endif
    *static_cast<std::size_t*>(mapping) = length;
    return {static_cast<std::uint8_t*>(mapping) + page, mapping, Unmap};
}

void ReleasePixels(PixelMemory& memory) {
    if (memory.release) memory.release(nullptr, memory.owner);
    memory = {};
}

pixman_image_t* AdoptPixels(PixelMemory memory, pixman_format_code_t format, int w, int h, int stride) {
    if (!memory.pixels) return nullptr;
    pixman_image_t* image =
        pixman_image_create_bits(format, w, h, reinterpret_cast<std::uint32_t*>(memory.pixels), stride);
    if (!image) {
        ReleasePixels(memory);
        return nullptr;
    }
    pixman_image_set_destroy_function(image, memory.release, memory.owner);
    return image;
}

pixman_image_t* CreateImage(pixman_format_code_t format, int w, int h, int stride) {
    return AdoptPixels(AllocatePixels(std::size_t(stride) * std::size_t(h)), format, w, h, stride);
}

namespace {

struct Looks {
    bool white = true, opaque = true;
};

Looks LooksOf(const std::uint8_t* pixels, int pitch, int w, int h) {
    Looks looks;
    for (int y = 0; y < h && (looks.white || looks.opaque); ++y) {
        const RowFlags row = ScanRow(reinterpret_cast<const std::uint32_t*>(pixels + std::size_t(y) * std::size_t(pitch)), w);
        looks.opaque = looks.opaque && !row.notOpaque;
        looks.white = looks.white && !row.notWhite;
    }
    return looks;
}

void CoverageRow(const std::uint32_t* in, std::uint8_t* out, int w) {
    for (int x = 0; x < w; ++x) out[x] = std::uint8_t(Alpha(in[x]));
}

// in and out may be the same words.
void PremultipliedRow(const std::uint32_t* in, std::uint32_t* out, int w, bool opaque, WordOrder order) {
    if (opaque && order == WordOrder::Argb) {
        if (in != out) std::memcpy(out, in, std::size_t(w) * 4);
    } else if (opaque) {
        SwapRedBlueRow(in, out, w);
    } else if (order == WordOrder::Argb) {
        PremultiplyRow<WordOrder::Argb>(in, out, w);
    } else {
        PremultiplyRow<WordOrder::Abgr>(in, out, w);
    }
}

pixman_format_code_t FormatFor(Looks looks) { return looks.white ? PIXMAN_a8 : looks.opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8; }

int CoverageStride(int w) { return (w + 3) & ~3; }

}  // namespace

std::optional<PremultipliedImage> Premultiply(const std::uint8_t* pixels, int pitch, int w, int h, WordOrder order) {
    const Looks looks = LooksOf(pixels, pitch, w, h);
    // pixman wants an image of at least one pixel; an empty picture becomes one clear pixel.
    const int iw = std::max(w, 1), ih = std::max(h, 1);
    const int stride = looks.white ? CoverageStride(iw) : iw * 4;
    pixman_image_t* image = CreateImage(FormatFor(looks), iw, ih, stride);
    if (!image) return std::nullopt;
    auto* out = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(image));
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(pixels + std::size_t(y) * std::size_t(pitch));
        std::uint8_t* row = out + std::size_t(y) * std::size_t(stride);
        if (looks.white) CoverageRow(in, row, w);
        else PremultipliedRow(in, reinterpret_cast<std::uint32_t*>(row), w, looks.opaque, order);
    }
    return PremultipliedImage{image, looks.white, looks.opaque};
}

PremultiplyInPlace::PremultiplyInPlace(PixelMemory memory, int w, int h, WordOrder order)
    : memory_(memory), w_(w), h_(h), order_(order) {}

PremultiplyInPlace::~PremultiplyInPlace() { ReleasePixels(memory_); }

void PremultiplyInPlace::Written(int y) {
    auto* words = reinterpret_cast<std::uint32_t*>(row(y));
    const RowFlags flags = ScanRow(words, w_);
    opaque_ = opaque_ && !flags.notOpaque;
    white_ = white_ && !flags.notWhite;
    // Before the whole picture is known: premultiplying leaves alpha as it is, and opaque
    // pixels too, so the result serves whichever format it turns out to need.
    if (order_ == WordOrder::Argb) PremultiplyRow<WordOrder::Argb>(words, words, w_);
    else PremultiplyRow<WordOrder::Abgr>(words, words, w_);
}

std::optional<PremultipliedImage> PremultiplyInPlace::Finish() {
    const int pitch = w_ * 4;
    if (white_) {
        const int stride = CoverageStride(w_);
        PixelMemory coverage = AllocatePixels(std::size_t(stride) * std::size_t(h_));
        if (coverage.pixels)
            for (int y = 0; y < h_; ++y)
                CoverageRow(reinterpret_cast<const std::uint32_t*>(row(y)), coverage.pixels + std::size_t(y) * std::size_t(stride), w_);
        ReleasePixels(memory_);
        pixman_image_t* image = AdoptPixels(coverage, PIXMAN_a8, w_, h_, stride);
        if (!image) return std::nullopt;
        return PremultipliedImage{image, true, opaque_};
    }
    pixman_image_t* image = AdoptPixels(std::exchange(memory_, PixelMemory{}), FormatFor({white_, opaque_}), w_, h_, pitch);
    if (!image) return std::nullopt;
    return PremultipliedImage{image, false, opaque_};
}

PixelBuffer Unpremultiply(pixman_image_t* image) {
    const int w = pixman_image_get_width(image), h = pixman_image_get_height(image);
    const int stride = pixman_image_get_stride(image);
    const pixman_format_code_t format = pixman_image_get_format(image);
    const auto* bits = reinterpret_cast<const std::uint8_t*>(pixman_image_get_data(image));
    PixelBuffer pixels(w, h);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = bits + std::size_t(y) * std::size_t(stride);
        std::uint8_t* out = &pixels.rgba[std::size_t(y) * std::size_t(w) * 4];
        for (int x = 0; x < w; ++x, out += 4) {
            if (format == PIXMAN_a8) {
                out[0] = out[1] = out[2] = 255, out[3] = row[x];
                continue;
            }
            const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
            const std::uint32_t a = format == PIXMAN_x8r8g8b8 ? 255 : p >> 24;
            std::uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            if (a != 255 && a != 0) {
                r = std::min(255u, (r * 255 + a / 2) / a);
                g = std::min(255u, (g * 255 + a / 2) / a);
                b = std::min(255u, (b * 255 + a / 2) / a);
            }
            out[0] = std::uint8_t(r), out[1] = std::uint8_t(g), out[2] = std::uint8_t(b), out[3] = std::uint8_t(a);
        }
    }
    return pixels;
}

namespace {

struct HeightsStep {
    std::int64_t sum = 0;       // of every column's height
    bool coveredBelow = true;   // every opaque pixel of the row has an opaque one below it
};

HeightsStep StepHeightsTail(const std::uint32_t* row, const std::uint32_t* below, int* heights, int from, int w) {
    HeightsStep step;
    for (int x = from; x < w; ++x) {
        const bool opaque = Alpha(row[x]) == 255;
        heights[x] = opaque ? heights[x] + 1 : 0;
        step.sum += heights[x];
        if (below && opaque && Alpha(below[x]) != 255) step.coveredBelow = false;
    }
    return step;
}

#if defined(__SSE2__)
HeightsStep StepHeights(const std::uint32_t* row, const std::uint32_t* below, int* heights, int w) {
    const __m128i full = _mm_set1_epi32(255), one = _mm_set1_epi32(1);
    __m128i sum = _mm_setzero_si128(), uncovered = _mm_setzero_si128();
    int x = 0;
    for (; x + 4 <= w; x += 4) {
        const __m128i opaque =
            _mm_cmpeq_epi32(_mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)), 24), full);
        auto* at = reinterpret_cast<__m128i*>(heights + x);
        const __m128i grown = _mm_and_si128(_mm_add_epi32(_mm_loadu_si128(at), one), opaque);
        _mm_storeu_si128(at, grown);
        sum = _mm_add_epi32(sum, grown);
        if (below) {
            const __m128i under =
                _mm_cmpeq_epi32(_mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(below + x)), 24), full);
            uncovered = _mm_or_si128(uncovered, _mm_andnot_si128(under, opaque));
        }
    }
    alignas(16) std::int32_t lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), sum);
    HeightsStep step = StepHeightsTail(row, below, heights, x, w);
    step.sum += std::int64_t(lanes[0]) + lanes[1] + lanes[2] + lanes[3];
    step.coveredBelow = step.coveredBelow && _mm_movemask_epi8(uncovered) == 0;
    return step;
}
#else
HeightsStep StepHeights(const std::uint32_t* row, const std::uint32_t* below, int* heights, int w) {
    return StepHeightsTail(row, below, heights, 0, w);
}
#endif

}  // namespace

// Row by row, the opaque run above each pixel is a histogram; the largest rectangle under
// it is found with a stack of rising heights. Rows that cannot hold a larger one than found
// so far are passed over: one whose opaque pixels all have opaque pixels below (the row
// below extends each of its rectangles), and one whose heights add up to no more.
PixelBox LargestOpaqueBox(pixman_image_t* image) {
    const int w = pixman_image_get_width(image), h = pixman_image_get_height(image);
    const int stride = pixman_image_get_stride(image);
    const auto* bits = reinterpret_cast<const std::uint8_t*>(pixman_image_get_data(image));
    std::vector<int> heights(std::size_t(w) + 1, 0);
    std::vector<int> rising;
    rising.reserve(std::size_t(w) + 1);
    PixelBox best;
    std::int64_t bestArea = 0;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(bits + std::size_t(y) * std::size_t(stride));
        const auto* below = y + 1 < h ? reinterpret_cast<const std::uint32_t*>(bits + std::size_t(y + 1) * std::size_t(stride))
                                      : nullptr;
        const HeightsStep step = StepHeights(row, below, heights.data(), w);
        if ((below && step.coveredBelow) || step.sum <= bestArea) continue;
        rising.clear();
        for (int x = 0; x <= w; ++x) {
            while (!rising.empty() && heights[std::size_t(rising.back())] >= heights[std::size_t(x)]) {
                const int height = heights[std::size_t(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                const std::int64_t area = std::int64_t(height) * (x - left);
                if (area > bestArea) {
                    bestArea = area;
                    best = {left, y - height + 1, x, y + 1};
                }
            }
            rising.push_back(x);
        }
    }
    return best;
}

}  // namespace engine::detail
