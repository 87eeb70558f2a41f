#include "engine/text/RichText.h"

#include <cctype>

namespace engine::text {
namespace {

// A private-use character stands for a '<' that must never open a tag.
constexpr std::string_view kEscapedLess = "\xEE\x80\x80";  // U+E000

struct Tag {
    enum Kind { SizeOpen, SizeClose, ColourOpen, ColourClose };
    Tag(Kind k, std::size_t l) : kind(k), length(l) {}
    Kind kind;
    std::size_t length;
    int size = 0;
    RgbColour colour;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<Tag> ReadTag(std::string_view s) {
    const auto starts = [&](std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; };
    if (starts("</size>")) return Tag{Tag::SizeClose, 7};
    if (starts("</color>")) return Tag{Tag::ColourClose, 8};
    if (starts("<size=")) {
        std::size_t i = 6;
        long value = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && i < 12) value = value * 10 + (s[i++] - '0');
        if (i == 6 || i >= s.size() || s[i] != '>' || value <= 0 || value > kMaxTagSize) return std::nullopt;
        Tag tag{Tag::SizeOpen, i + 1};
        tag.size = static_cast<int>(value);
        return tag;
    }
    if (starts("<color=#") && s.size() >= 15 && s[14] == '>') {
        int digits[6];
        for (int i = 0; i < 6; ++i)
            if ((digits[i] = HexDigit(s[8 + i])) < 0) return std::nullopt;
        Tag tag{Tag::ColourOpen, 15};
        tag.colour = {static_cast<std::uint8_t>(digits[0] * 16 + digits[1]),
                      static_cast<std::uint8_t>(digits[2] * 16 + digits[3]),
                      static_cast<std::uint8_t>(digits[4] * 16 + digits[5])};
        return tag;
    }
    return std::nullopt;
}

void AppendUnescaped(std::string& out, std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (text.substr(pos, kEscapedLess.size()) == kEscapedLess) {
            out += '<';
            pos += kEscapedLess.size();
        } else {
            out += text[pos++];
        }
    }
}

class SpanBuilder {
public:
    explicit SpanBuilder(int baseSize) : baseSize_(baseSize), size_(baseSize) {}

    void Text(std::string_view text) { AppendUnescaped(pending_, text); }
    // size 0 stands for the widget's own size.
    void SetStyle(int size, std::optional<RgbColour> colour) {
        if (size == 0) size = baseSize_;
        if (size == size_ && colour == colour_) return;
        Flush();
        size_ = size;
        colour_ = colour;
    }
    std::vector<RichSpan> Finish() {
        Flush();
        return std::move(spans_);
    }

private:
    void Flush() {
        if (pending_.empty()) return;
        if (!spans_.empty() && spans_.back().size == size_ && spans_.back().colour == colour_)
            spans_.back().text += pending_;
        else
            spans_.push_back({pending_, size_, colour_});
        pending_.clear();
    }

    int baseSize_;
    int size_;
    std::optional<RgbColour> colour_;
    std::string pending_;
    std::vector<RichSpan> spans_;
};

}  // namespace

std::vector<RichSpan> ParseRichText(std::string_view markup, int baseSize) {
    SpanBuilder builder(baseSize);
    std::vector<int> sizes;
    std::vector<RgbColour> colours;
    const auto applyStyle = [&] {
        builder.SetStyle(sizes.empty() ? 0 : sizes.back(),
                         colours.empty() ? std::nullopt : std::optional<RgbColour>(colours.back()));
    };
    std::size_t textStart = 0;
    for (std::size_t pos = markup.find('<'); pos != std::string_view::npos; pos = markup.find('<', pos)) {
        const auto tag = ReadTag(markup.substr(pos));
        bool used = false;
        if (tag) {
            switch (tag->kind) {
                case Tag::SizeOpen: sizes.push_back(tag->size), used = true; break;
                case Tag::ColourOpen: colours.push_back(tag->colour), used = true; break;
                case Tag::SizeClose:
                    if (!sizes.empty()) sizes.pop_back(), used = true;
                    break;
                case Tag::ColourClose:
                    if (!colours.empty()) colours.pop_back(), used = true;
                    break;
            }
        }
        if (!used) {
            ++pos;
            continue;
        }
        builder.Text(markup.substr(textStart, pos - textStart));
        applyStyle();
        pos += tag->length;
        textStart = pos;
    }
    builder.Text(markup.substr(textStart));
    return builder.Finish();
}

std::vector<RichSpan> PlainSpans(std::string_view text, int baseSize) {
    SpanBuilder builder(baseSize);
    builder.Text(text);
    return builder.Finish();
}

std::string StripTags(std::string_view markup) {
    std::string out;
    for (const auto& span : ParseRichText(markup, 1)) out += span.text;
    return out;
}

std::string EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            out += kEscapedLess;
        else
            out += c;
    }
    return out;
}

}  // namespace engine::text
