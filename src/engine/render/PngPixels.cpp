#include "engine/render/PngPixels.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/render/PictureHeader.h"

namespace engine::detail {
namespace {

struct Source {
    const std::uint8_t* at;
    std::size_t left;
    char why[160];
};

void Read(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (length > source->left) png_error(png, "the file ends early");
    std::memcpy(out, source->at, length);
    source->at += length;
    source->left -= length;
}

void Fail(png_structp png, png_const_charp message) {
    auto* source = static_cast<Source*>(png_get_error_ptr(png));
    std::snprintf(source->why, sizeof source->why, "%s", message);
    png_longjmp(png, 1);
}

void Ignore(png_structp, png_const_charp) {}

// libpng reports errors by jumping back here, so nothing in this frame has a destructor;
// the picture begun lives in the caller's.
bool ReadRows(png_structp png, png_infop info, int width, int height, PngBytes kind,
              std::optional<PremultiplyInPlace>* picture) {
    if (setjmp(png_jmpbuf(png))) return false;
    // Each chunk's CRC already covers the compressed bytes zlib's checksum would check again;
    // bytes checked whole against their hash need neither.
#if defined(PNG_IGNORE_ADLER32)
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    if (kind == PngBytes::Checked) png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_read_info(png, info);
    if (png_get_image_width(png, info) != png_uint_32(width) || png_get_image_height(png, info) != png_uint_32(height))
        png_error(png, "not the size its header gave");
    // Whatever the file holds becomes 8-bit RGBA.
    const int type = png_get_color_type(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const std::size_t pitch = std::size_t(width) * 4;
    if (png_get_rowbytes(png, info) != pitch) png_error(png, "an unexpected pixel layout");
    const PixelMemory memory = AllocatePixels(pitch * std::size_t(height));
    if (!memory.pixels) png_error(png, "no memory for the picture");
    // RGBA bytes are ABGR words on a little-endian machine.
    PremultiplyInPlace& rows = picture->emplace(memory, width, height, WordOrder::Abgr);
    // An interlaced picture's rows are whole only after the last pass.
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height; ++y) {
            png_read_row(png, rows.row(y), nullptr);
            if (pass == passes - 1) rows.Written(y);
        }
    return true;
}

}  // namespace

std::optional<std::pair<int, int>> PngSize(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 33) return std::nullopt;   // the signature and a whole header chunk
    const auto header = ReadPictureHeader({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    if (!header || header->format != PictureFormat::Png || header->width > 16384 || header->height > 16384)
        return std::nullopt;
    return std::pair{header->width, header->height};
}

std::optional<PremultipliedImage> DecodePng(std::span<const std::uint8_t> bytes, int width, int height, PngBytes kind,
                                            std::string& why) {
    if (width <= 0 || height <= 0) {
        why = "an empty picture";
        return std::nullopt;
    }
    Source source{bytes.data(), bytes.size(), {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, Fail, Ignore);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        why = "no memory for the decoder";
        return std::nullopt;
    }
    png_set_read_fn(png, &source, Read);
    std::optional<PremultiplyInPlace> picture;
    const bool read = ReadRows(png, info, width, height, kind, &picture);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read) {
        why = source.why;
        return std::nullopt;
    }
    auto image = picture->Finish();
    if (!image) why = "no memory for the picture";
    return image;
}

}  // namespace engine::detail
