#include "engine/text/FaceRuns.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/text/OpenFace.h"
#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

// Combining marks, joiners, variation selectors, skin tones and tags: part of the character
// before them.
bool Attaches(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F) ||
           (c >= 0xE0100 && c <= 0xE01EF);
}

bool IsPictograph(char32_t c) { return c >= 0x1F000 && c <= 0x1FAFF; }

bool AllAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

OpenFace* FaceFor(FontFace face, FontStyle style, OpenFace& primary, char32_t c, bool emoji) {
    const bool primaryHas = primary.Has(c);
    if (primaryHas && !emoji) return nullptr;
    OpenFace* fallback = Fonts::FallbackFor(face, style, c, emoji);
    // A character the face has leaves it only for a colour face.
    if (!fallback || (primaryHas && !fallback->location().colour)) return nullptr;
    return fallback;
}

struct Drawn {
    TTF_Font* font;
    double scale;
};

Drawn DrawnBy(FontFace face, FontStyle style, int size, const FacePiece& piece) {
    if (!piece.face) return {Fonts::Get(face, style, size), 1.0};
    return {piece.face->At(size), piece.face->Scale(size)};
}

int PieceWidth(FontFace face, FontStyle style, int size, std::string_view text, const FacePiece& piece) {
    const std::string copy(text.substr(piece.begin, piece.end - piece.begin));
    const Drawn drawn = DrawnBy(face, style, size, piece);
    int width = 0;
    if (!drawn.font || TTF_SizeUTF8(drawn.font, copy.c_str(), &width, nullptr) != 0) return 0;
    return int(std::lround(width * drawn.scale));
}

Surface Blank(int width, int height) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface) SDL_FillRect(surface.get(), nullptr, 0);
    return surface;
}

std::uint32_t* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + std::ptrdiff_t(y) * s->pitch);
}

// Area-averaged resampling of an ARGB8888 picture, colours weighted by their alpha.
Surface Resampled(SDL_Surface* source, int width, int height) {
    Surface out = Blank(width, height);
    if (!out) return out;
    struct Tap {
        int index;
        double weight;
    };
    const auto taps = [](int from, int to) {
        std::vector<std::vector<Tap>> all(static_cast<std::size_t>(to));
        const double step = double(from) / double(to);
        for (int i = 0; i < to; ++i) {
            const double start = i * step, end = std::min(double(from), start + step);
            for (int s = int(start); s < from && s < end; ++s) {
                const double w = std::min(end, s + 1.0) - std::max(start, double(s));
                if (w > 0) all[std::size_t(i)].push_back({s, w / step});
            }
        }
        return all;
    };
    const auto across = taps(source->w, width), down = taps(source->h, height);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* target = Row(out.get(), y);
        for (int x = 0; x < width; ++x) {
            double a = 0, r = 0, g = 0, b = 0;
            for (const Tap& ty : down[std::size_t(y)]) {
                const std::uint32_t* row = Row(source, ty.index);
                for (const Tap& tx : across[std::size_t(x)]) {
                    const std::uint32_t p = row[tx.index];
                    const double w = ty.weight * tx.weight, pa = double(p >> 24) * w;
                    a += pa;
                    r += double((p >> 16) & 0xFF) * pa;
                    g += double((p >> 8) & 0xFF) * pa;
                    b += double(p & 0xFF) * pa;
                }
            }
            if (a <= 0) continue;
            const auto byte = [](double v) { return std::uint32_t(std::clamp(std::lround(v), 0L, 255L)); };
            target[x] = byte(a) << 24 | byte(r / a) << 16 | byte(g / a) << 8 | byte(b / a);
        }
    }
    return out;
}

// Puts a piece's picture at (left, top) of the line's picture, keeping what is already there
// where the piece is clear.
void Place(SDL_Surface* piece, SDL_Surface* line, int left, int top) {
    for (int y = std::max(0, -top); y < piece->h && top + y < line->h; ++y) {
        const std::uint32_t* from = Row(piece, y);
        std::uint32_t* to = Row(line, top + y);
        for (int x = 0; x < piece->w && left + x < line->w; ++x)
            if ((from[x] >> 24) > (to[left + x] >> 24)) to[left + x] = from[x];
    }
}

}  // namespace

std::vector<FacePiece> SplitByFace(FontFace face, FontStyle style, std::string_view text) {
    std::vector<FacePiece> pieces;
    OpenFace* primary = Fonts::Primary(face, style);
    if (text.empty()) return pieces;
    if (!primary || AllAscii(text)) return {{0, text.size(), nullptr}};
    const std::vector<char32_t> chars = utf8::Decode(text);
    std::size_t at = 0;
    bool joined = false;   // the character before was a zero-width joiner
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        std::size_t next = at;
        utf8::Next(text, next);
        if (pieces.empty() || !(Attaches(c) || joined)) {
            const bool emoji = IsPictograph(c) || (i + 1 < chars.size() && chars[i + 1] == 0xFE0F);
            OpenFace* drawnBy = FaceFor(face, style, *primary, c, emoji);
            if (pieces.empty() || pieces.back().face != drawnBy) pieces.push_back({at, at, drawnBy});
        }
        joined = c == 0x200D;
        pieces.back().end = next;
        at = next;
    }
    return pieces;
}

int MeasureText(FontFace face, FontStyle style, int size, std::string_view text) {
    int width = 0;
    for (const FacePiece& piece : SplitByFace(face, style, text)) width += PieceWidth(face, style, size, text, piece);
    return width;
}

TextPicture RenderText(FontFace face, FontStyle style, int size, std::string_view text) {
    const auto pieces = SplitByFace(face, style, text);
    TextPicture picture;
    if (pieces.empty()) return picture;
    if (pieces.size() == 1 && !pieces[0].face) {
        TTF_Font* font = Fonts::Get(face, style, size);
        const std::string copy(text);
        if (font) picture.coverage.reset(TTF_RenderUTF8_Blended(font, copy.c_str(), SDL_Color{255, 255, 255, 255}));
        return picture;
    }
    // Pieces side by side on the face's baseline, in a picture as high as the face's line.
    std::vector<int> widths;
    int total = 0;
    for (const FacePiece& piece : pieces) total += widths.emplace_back(PieceWidth(face, style, size, text, piece));
    const FaceMetrics line = Fonts::Metrics(face, style, size);
    if (total <= 0 || line.height <= 0) return picture;
    picture.coverage = Blank(total, line.height);
    if (!picture.coverage) return picture;
    int left = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const FacePiece& piece = pieces[i];
        const Drawn drawn = DrawnBy(face, style, size, piece);
        const std::string copy(text.substr(piece.begin, piece.end - piece.begin));
        Surface rendered(drawn.font ? TTF_RenderUTF8_Blended(drawn.font, copy.c_str(), SDL_Color{255, 255, 255, 255})
                                    : nullptr);
        if (rendered && rendered->format->format != SDL_PIXELFORMAT_ARGB8888)
            rendered.reset(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (rendered && drawn.scale != 1.0) {
            const int w = std::max(1, int(std::lround(rendered->w * drawn.scale)));
            const int h = std::max(1, int(std::lround(rendered->h * drawn.scale)));
            rendered = Resampled(rendered.get(), w, h);
        }
        if (rendered) {
            const int ascent = int(std::lround(TTF_FontAscent(drawn.font) * drawn.scale));
            const bool colour = piece.face && piece.face->location().colour;
            if (colour && !picture.colour) picture.colour = Blank(total, line.height);
            SDL_Surface* layer = colour ? picture.colour.get() : picture.coverage.get();
            if (layer) Place(rendered.get(), layer, left, line.ascent - ascent);
        }
        left += widths[i];
    }
    return picture;
}

}  // namespace engine::text
