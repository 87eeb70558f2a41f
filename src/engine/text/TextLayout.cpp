#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

struct Glyph {
    char32_t c;
    int span;   // index of the style it came from
};

constexpr int kTabBlanks = 4;

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t'; }

bool CanBreakBetween(char32_t a, char32_t b) {
    if (IsNoLineStart(b) || IsNoLineEnd(a)) return false;
    if (IsBlank(a)) return !IsBlank(b);
    return IsWideCharacter(a) || IsWideCharacter(b);
}

class LineBuilder {
public:
    LineBuilder(const std::vector<RichSpan>& spans, const LayoutSettings& settings, TextMetrics& metrics)
        : spans_(spans), settings_(settings), metrics_(metrics) {}

    TextLayout Build() {
        std::vector<Glyph> paragraph;
        int lastSpan = 0;
        for (int s = 0; s < static_cast<int>(spans_.size()); ++s) {
            for (char32_t c : utf8::Decode(spans_[s].text)) {
                lastSpan = s;
                if (c == U'\n') {
                    Paragraph(paragraph, s);
                    paragraph.clear();
                } else if (c == U'\t') {
                    // The fonts have no tab glyph: a tab is a wide blank.
                    for (int i = 0; i < kTabBlanks; ++i) paragraph.push_back({U' ', s});
                } else if (c != U'\r') {
                    paragraph.push_back({c, s});
                }
            }
        }
        Paragraph(paragraph, lastSpan);
        return Finish();
    }

private:
    // Width of glyphs [from, to) measured run by run.
    float Width(const std::vector<Glyph>& glyphs, std::size_t from, std::size_t to) {
        float width = 0;
        std::string run;
        int span = -1;
        const auto flush = [&] {
            if (!run.empty()) width += static_cast<float>(metrics_.Width(run, spans_[span].size));
            run.clear();
        };
        for (std::size_t i = from; i < to; ++i) {
            if (glyphs[i].span != span) {
                flush();
                span = glyphs[i].span;
            }
            utf8::Append(run, glyphs[i].c);
        }
        flush();
        return width;
    }

    static std::size_t TrimBlanks(const std::vector<Glyph>& glyphs, std::size_t from, std::size_t to) {
        while (to > from && IsBlank(glyphs[to - 1].c)) --to;
        return to;
    }

    // Breaks one paragraph (no '\n' inside) into lines.
    void Paragraph(const std::vector<Glyph>& glyphs, int emptyLineSpan) {
        if (glyphs.empty()) {
            EmitLine(glyphs, 0, 0, emptyLineSpan);
            return;
        }
        const float maxWidth = settings_.wrap ? settings_.width : INFINITY;
        std::size_t lineStart = 0;
        std::size_t lineEnd = 0;      // end of the units placed so far
        float lineWidth = 0;          // their width, trailing blanks included
        std::size_t unitStart = 0;
        for (std::size_t i = 1; i <= glyphs.size(); ++i) {
            if (i < glyphs.size() && !CanBreakBetween(glyphs[i - 1].c, glyphs[i].c)) continue;
            const std::size_t unitEnd = i;
            const float full = Width(glyphs, unitStart, unitEnd);
            const float trimmed = Width(glyphs, unitStart, TrimBlanks(glyphs, unitStart, unitEnd));
            if (lineEnd > lineStart && lineWidth + trimmed > maxWidth) {
                EmitLine(glyphs, lineStart, lineEnd, glyphs[lineStart].span);
                lineStart = lineEnd;
                lineWidth = 0;
            }
            if (lineEnd == lineStart && trimmed > maxWidth) {
                // A word wider than the whole line is cut between characters.
                std::size_t cut = unitStart;
                float width = 0;
                for (std::size_t k = unitStart; k < unitEnd; ++k) {
                    const float w = Width(glyphs, k, k + 1);
                    if (k > cut && width + w > maxWidth && !IsBlank(glyphs[k].c)) {
                        EmitLine(glyphs, cut, k, glyphs[cut].span);
                        cut = k;
                        width = 0;
                    }
                    width += w;
                }
                lineStart = cut;
                lineEnd = unitEnd;
                lineWidth = width;
            } else {
                lineEnd = unitEnd;
                lineWidth += full;
            }
            unitStart = unitEnd;
        }
        EmitLine(glyphs, lineStart, lineEnd, glyphs[lineStart].span);
    }

    void EmitLine(const std::vector<Glyph>& glyphs, std::size_t from, std::size_t to, int emptyLineSpan) {
        to = TrimBlanks(glyphs, from, to);
        PendingLine line;
        int ascent = 0;
        int height = 0;
        const auto account = [&](int size) {
            ascent = std::max(ascent, metrics_.Ascent(size));
            height = std::max(height, metrics_.LineHeight(size));
        };
        for (std::size_t i = from; i < to;) {
            const int span = glyphs[i].span;
            std::string run;
            for (; i < to && glyphs[i].span == span; ++i) utf8::Append(run, glyphs[i].c);
            const int size = spans_[span].size;
            account(size);
            LayoutRun placed;
            placed.size = size;
            placed.colour = spans_[span].colour;
            placed.x = line.width;
            placed.width = static_cast<float>(metrics_.Width(run, size));
            placed.ascent = metrics_.Ascent(size);
            placed.text = std::move(run);
            line.width += placed.width;
            line.runs.push_back(std::move(placed));
        }
        if (line.runs.empty() && emptyLineSpan < static_cast<int>(spans_.size())) account(spans_[emptyLineSpan].size);
        line.ascent = static_cast<float>(ascent);
        line.height = static_cast<float>(height);
        lines_.push_back(std::move(line));
    }

    TextLayout Finish() {
        TextLayout layout;
        float y = 0;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            lines_[i].top = y;
            y += lines_[i].height * (i + 1 < lines_.size() ? settings_.lineSpacing : 1.0f);
            layout.width = std::max(layout.width, lines_[i].width);
        }
        layout.height = y;
        const int anchor = static_cast<int>(settings_.alignment);
        const int column = anchor % 3;
        const int row = anchor / 3;
        const float top = row == 0 ? 0 : row == 1 ? (settings_.height - layout.height) / 2 : settings_.height - layout.height;
        for (auto& line : lines_) {
            const float left = column == 0 ? 0 : column == 1 ? (settings_.width - line.width) / 2 : settings_.width - line.width;
            for (auto& run : line.runs) {
                run.x += left;
                run.baseline = top + line.top + line.ascent;
                layout.runs.push_back(std::move(run));
            }
            layout.lines.push_back({top + line.top, line.height, line.width});
        }
        return layout;
    }

    struct PendingLine {
        std::vector<LayoutRun> runs;
        float width = 0;
        float ascent = 0;
        float height = 0;
        float top = 0;
    };

    const std::vector<RichSpan>& spans_;
    const LayoutSettings& settings_;
    TextMetrics& metrics_;
    std::vector<PendingLine> lines_;
};

}  // namespace

bool IsWideCharacter(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) ||   // Hangul Jamo
           (c >= 0x2190 && c <= 0x21FF) ||   // arrows
           (c >= 0x2460 && c <= 0x27BF) ||   // enclosed numbers, shapes, symbols, dingbats
           (c >= 0x2E80 && c <= 0x9FFF) ||   // CJK radicals, punctuation, kana, ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||   // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||   // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width and half-width forms
           (c >= 0x1F300 && c <= 0x1FAFF) || // pictographs
           (c >= 0x20000 && c <= 0x3FFFF);   // ideograph extensions
}

bool IsNoLineStart(char32_t c) {
    static constexpr std::u32string_view kChars =
        U")]},.!?:;%" U"、。，．・：；？！ー―‐〜～…‥）］｝〕〉》」』】〙〗〟’”"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ々ヽヾゝゞ゛゜";
    return kChars.find(c) != std::u32string_view::npos;
}

bool IsNoLineEnd(char32_t c) {
    static constexpr std::u32string_view kChars = U"([{" U"（［｛〔〈《「『【〘〖〝‘“";
    return kChars.find(c) != std::u32string_view::npos;
}

TextLayout LayoutText(const std::vector<RichSpan>& spans, const LayoutSettings& settings, TextMetrics& metrics) {
    return LineBuilder(spans, settings, metrics).Build();
}

}  // namespace engine::text
