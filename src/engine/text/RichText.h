#pragma once
// Rich-text markup of the text widget: <size=N>…</size> and <color=#rrggbb>…</color>,
// nested and spanning line breaks. Anything else that looks like a tag (an unknown
// tag, a bad value, a closing tag with nothing open) is shown as typed. A tag left
// open applies to the end of the text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

struct RgbColour {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const RgbColour&) const = default;
};

// One piece of text in one style; text may hold '\n'.
struct RichSpan {
    std::string text;
    int size = 0;                       // pixel size in reference units
    std::optional<RgbColour> colour;    // set by a colour tag; else the widget's colour
    bool operator==(const RichSpan&) const = default;
};

// The largest size a tag may ask for; bigger values are shown as typed.
inline constexpr int kMaxTagSize = 1000;

std::vector<RichSpan> ParseRichText(std::string_view markup, int baseSize);
// The same pieces without interpreting any tag (rich text switched off).
std::vector<RichSpan> PlainSpans(std::string_view text, int baseSize);
// The visible characters of markup, tags removed.
std::string StripTags(std::string_view markup);

// Makes text (a player's name, say) show as typed inside markup: its '<' can no
// longer open a tag. The text widget shows the escaped character as '<' again.
std::string EscapeMarkup(std::string_view text);

}  // namespace engine::text
