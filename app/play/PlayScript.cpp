/*
 * Reads a play script into a list of steps without running any of them. ReadScript cuts the text
 * into lines, SplitLine cuts a line into words, and ReadStep picks the kind of step by the first
 * word and checks its arguments. An empty optional means success in the last two; otherwise it
 * holds the reason, and ReadScript adds the line number and gives up. ParseClock stands apart
 * because the command line uses it as well.
 */
#include "app/play/PlayScript.h"

#include <charconv>
#include <cmath>

#include "engine/loop/Runtime.h"

namespace app::play {
namespace {

// The start and the quoted flag are kept for Rest, which needs the line as written and not just
// the separate words.
struct Word {
    std::string text;
    std::size_t begin = 0;  // where it starts in the line
    bool quoted = false;
};

// The content is a view into the script's text, so a Line must not outlive that text. Steps copy
// what they need.
struct Line {
    std::vector<Word> words;
    std::string_view content;  // the line without its comment
};

// Splits a line into words; answers an error text for an unclosed quote.
std::optional<std::string> SplitLine(std::string_view raw, Line& line) {
    // A carriage return counts as a blank throughout, so scripts with Windows line ends read the
    // same.
    std::size_t i = 0;
    line.content = raw;
    while (i < raw.size()) {
        while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t' || raw[i] == '\r')) ++i;
        if (i >= raw.size()) break;
        // Only reached at the start of a word, so "tap Item#2" keeps its "#2".
        if (raw[i] == '#') {
            line.content = raw.substr(0, i);
            break;
        }
        Word word;
        word.begin = i;
        if (raw[i] == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < raw.size()) {
                const char c = raw[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // Any other escaped character stands for itself, so \t gives a plain t. A
                // backslash that ends the line is kept as text, and the line then fails for its
                // open quote.
                if (c == '\\' && i < raw.size()) {
                    const char next = raw[i++];
                    word.text += next == 'n' ? '\n' : next;
                    continue;
                }
                word.text += c;
            }
            if (!closed) return "a quote is not closed";
        } else {
            while (i < raw.size() && raw[i] != ' ' && raw[i] != '\t' && raw[i] != '\r') word.text += raw[i++];
        }
        line.words.push_back(std::move(word));
    }
    return std::nullopt;
}

// Accepts the whole text or nothing, with no leading plus sign. from_chars ignores the locale, so
// the decimal sign is a point on every machine; it can also read "inf" and "nan", which the finite
// test refuses.
std::optional<double> Number(const std::string& text) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> Seconds(const std::string& text) {
    const auto value = Number(text);
    if (!value || *value < 0.0) return std::nullopt;
    return value;
}

// The rest of the line from word `first` on: one quoted word as it reads, else the
// words with the blanks between them as written.
std::string Rest(const Line& line, std::size_t first) {
    // For type "a b" the text is a b, without quotes. For type "a" b there are two words, so the
    // text is "a" b, with its quotes and any escapes left as written. The word at first must
    // exist; callers check the count before.
    if (first + 1 == line.words.size() && line.words[first].quoted) return line.words[first].text;
    std::string_view rest = line.content.substr(line.words[first].begin);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.remove_suffix(1);
    return std::string(rest);
}

// Reads one step; answers why not.
std::optional<std::string> ReadStep(const Line& line, Step& step) {
    using Kind = Step::Kind;
    // The caller skips lines without words, so w[0] exists. As the verb is word 0, argument n is
    // w[n].
    const auto& w = line.words;
    const std::string& verb = w[0].text;
    const std::size_t args = w.size() - 1;
    // Reads two words from at on, so the argument count must be checked first. The screen's edges
    // count as on it: 0 and the full width or height pass.
    const auto point = [&](std::size_t at, engine::Vec2& out) -> std::optional<std::string> {
        const auto x = Number(w[at].text), y = Number(w[at + 1].text);
        if (!x || !y) return "'" + w[at].text + " " + w[at + 1].text + "' is not a point";
        if (*x < 0 || *x > engine::Screen::width || *y < 0 || *y > engine::Screen::height)
            return "the point " + w[at].text + " " + w[at + 1].text + " is off the 1080 x 1920 screen";
        out = {float(*x), float(*y)};
        return std::nullopt;
    };
    const auto seconds = [&](std::size_t at) -> std::optional<std::string> {
        const auto value = Seconds(w[at].text);
        if (!value) return "'" + w[at].text + "' is not a number of seconds";
        step.seconds = *value;
        return std::nullopt;
    };
    // Adds the outer quotes itself. A form with two choices closes and reopens them in the middle,
    // so the tap form reads: expected 'tap NODE' or 'tap X Y'.
    const auto usage = [&](const char* form) { return "expected '" + std::string(form) + "'"; };

    if (verb == "wait") {
        if (args != 1) return usage("wait SECONDS");
        step.kind = Kind::Wait;
        return seconds(1);
    }
    if (verb == "until") {
        if (args != 1 && args != 2) return usage("until NODE [SECONDS]");
        step.kind = Kind::Until;
        step.node = w[1].text;
        // The default goes in first; a given limit then overwrites it.
        step.seconds = kDefaultUntilSeconds;
        return args == 2 ? seconds(2) : std::nullopt;
    }
    if (verb == "tap") {
        if (args == 1) {
            step.kind = Kind::TapNode;
            step.node = w[1].text;
            return std::nullopt;
        }
        if (args != 2) return usage("tap NODE' or 'tap X Y");
        step.kind = Kind::TapPoint;
        return point(1, step.from);
    }
    if (verb == "swipe") {
        if (args != 4 && args != 5) return usage("swipe X1 Y1 X2 Y2 [SECONDS]");
        step.kind = Kind::Swipe;
        if (auto bad = point(1, step.from)) return bad;
        if (auto bad = point(3, step.to)) return bad;
        step.seconds = kDefaultSwipeSeconds;
        return args == 5 ? seconds(5) : std::nullopt;
    }
    if (verb == "type") {
        if (args < 1) return usage("type TEXT");
        step.kind = Kind::Type;
        step.text = Rest(line, 1);
        return std::nullopt;
    }
    if (verb == "key") {
        if (args != 1 || w[1].text != "back") return usage("key back");
        step.kind = Kind::KeyBack;
        return std::nullopt;
    }
    if (verb == "pause") {
        if (args != 1) return usage("pause SECONDS");
        step.kind = Kind::Pause;
        return seconds(1);
    }
    if (verb == "clock") {
        // The plus sign is cut off before the number is read, so "+90" moves the clock on by 90
        // seconds and "+-5" is refused as negative.
        if (args == 1 && w[1].text.starts_with('+')) {
            step.kind = Kind::ClockAdvance;
            const auto value = Seconds(w[1].text.substr(1));
            if (!value) return "'" + w[1].text + "' is not +SECONDS";
            step.seconds = *value;
            return std::nullopt;
        }
        // Date and time may be two words or one quoted word. Any other count becomes an empty
        // text, which ParseClock refuses by its length.
        const std::string when = args == 2 ? w[1].text + " " + w[2].text : args == 1 ? w[1].text : "";
        const auto parsed = ParseClock(when);
        if (!parsed) return usage("clock +SECONDS' or 'clock YYYY-MM-DD HH:MM:SS");
        step.kind = Kind::ClockSet;
        step.when = *parsed;
        return std::nullopt;
    }
    if (verb == "shot" || verb == "dump") {
        if (args != 1 || w[1].text.empty()) return usage(verb == "shot" ? "shot FILE" : "dump FILE");
        step.kind = verb == "shot" ? Kind::Shot : Kind::Dump;
        step.file = w[1].text;
        return std::nullopt;
    }
    if (verb == "expect") {
        if (args != 1) return usage("expect NODE");
        step.kind = Kind::Expect;
        step.node = w[1].text;
        return std::nullopt;
    }
    if (verb == "expect-text") {
        if (args < 2) return usage("expect-text NODE TEXT");
        step.kind = Kind::ExpectText;
        step.node = w[1].text;
        step.text = Rest(line, 2);
        return std::nullopt;
    }
    if (verb == "quit") {
        if (args != 0) return usage("quit");
        step.kind = Kind::Quit;
        return std::nullopt;
    }
    return "unknown step '" + verb + "'";
}

}  // namespace

std::optional<engine::DateTime> ParseClock(std::string_view text) {
    // Each d stands for a digit and everything else for itself. The fixed length means leading
    // zeros are required: "2024-1-5 9:00:00" is refused.
    static constexpr std::string_view form = "dddd-dd-dd dd:dd:dd";
    if (text.size() != form.size()) return std::nullopt;
    for (std::size_t i = 0; i < form.size(); ++i)
        if (form[i] == 'd' ? (text[i] < '0' || text[i] > '9') : text[i] != form[i]) return std::nullopt;
    const auto field = [&](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const int year = field(0, 4), month = field(5, 2), day = field(8, 2);
    const int hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
    // The month is tested before DaysInMonth is asked about it. 2023-02-29 is refused, as that
    // month has 28 days, and so are an hour of 24 and a second of 60.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > engine::DateTime::DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;
    return engine::DateTime(year, month, day, hour, minute, second);
}

ReadResult ReadScript(std::string_view text) {
    ReadResult result;
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        ++number;
        // Without a further line break find answers npos, and min turns that into the end of the
        // text. For "wait 1\nquit" the lines start at 0 and 7; after the second, start is 12, past
        // the size of 11, and the loop ends.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        Line line;
        std::optional<std::string> error = SplitLine(raw, line);
        // Blank and comment lines make no step but have been counted, so step and error lines
        // match the file.
        if (!error && line.words.empty()) continue;
        Step step;
        step.line = number;
        if (!error) error = ReadStep(line, step);
        if (error) {
            // Steps read before the bad line are dropped, so a failed read never hands out half a
            // script.
            result.steps.clear();
            result.errorLine = number;
            result.error = *error;
            return result;
        }
        result.steps.push_back(std::move(step));
    }
    return result;
}

}  // namespace app::play
