#pragma once
// Line layout of styled text inside a rectangle: hard breaks at '\n', wrapping at
// blanks for Latin text and between characters for CJK text (keeping closing
// punctuation off the start of a line and opening brackets off its end), several
// sizes on one line sharing a baseline, line spacing, and nine alignments.
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/RichText.h"

namespace engine::text {

// What layout needs to know of a font; FontMetrics answers it for a real face.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Advance width of one line of text at a pixel size.
    virtual int Width(std::string_view text, int size) = 0;
    virtual int Ascent(int size) = 0;
    // Distance from one baseline to the next for single-spaced lines.
    virtual int LineHeight(int size) = 0;
};

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct LayoutSettings {
    float width = 0;            // of the rectangle, reference units
    float height = 0;
    bool wrap = true;           // false: lines only break at '\n' and may run past the edge
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;   // multiple of each line's height
};

// One piece of one line in one style, placed from the rectangle's top-left corner (y down).
struct LayoutRun {
    std::string text;
    int size = 0;
    std::optional<RgbColour> colour;
    float x = 0;
    float baseline = 0;
    float width = 0;
    int ascent = 0;
};

struct LayoutLine {
    float top = 0;
    float height = 0;
    float width = 0;
};

struct TextLayout {
    std::vector<LayoutRun> runs;
    std::vector<LayoutLine> lines;
    float width = 0;     // of the widest line
    float height = 0;    // of all lines
};

TextLayout LayoutText(const std::vector<RichSpan>& spans, const LayoutSettings& settings, TextMetrics& metrics);

// Character classes the line breaker uses (exposed for tests).
bool IsWideCharacter(char32_t c);     // CJK and symbols that break on either side
bool IsNoLineStart(char32_t c);       // closing punctuation, small kana, long vowel mark
bool IsNoLineEnd(char32_t c);         // opening brackets

}  // namespace engine::text
