#pragma once
// A small software canvas for the placeholder art: anti-aliased shapes, text in the game's
// font, PNG encoding. Everything is a pure function of its inputs, so the same calls give
// the same bytes on every run.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace content {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Opens the font faces once per size; fails loudly when the font file is missing.
class Fonts {
public:
    explicit Fonts(std::string path);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    TTF_Font* At(int size);

private:
    std::string path_;
    std::vector<std::pair<int, TTF_Font*>> open_;
};

struct Point {
    float x, y;
};

class Canvas {
public:
    Canvas(int width, int height, Rgba fill = {0, 0, 0, 0});
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    void VerticalGradient(Rgba top, Rgba bottom);
    void FillRect(float x, float y, float w, float h, Rgba colour);
    void FillRoundedRect(float x, float y, float w, float h, float radius, Rgba colour);
    void FillEllipse(float cx, float cy, float rx, float ry, Rgba colour);
    void FillPolygon(const std::vector<Point>& points, Rgba colour);
    // Horizontally centred on cx, vertically centred on cy; shrinks to fit maxWidth.
    void Text(Fonts& fonts, std::string_view utf8, float cx, float cy, int size, Rgba colour, float maxWidth = 0);
    // Every pixel that is not fully clear becomes this colour, keeping its coverage (silhouettes).
    void Silhouette(Rgba colour);

    std::string EncodePng() const;

private:
    void Blend(int x, int y, Rgba colour, float coverage);

    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

// Mixes two colours; t = 0 gives a, 1 gives b.
Rgba Mix(Rgba a, Rgba b, float t);

}  // namespace content
