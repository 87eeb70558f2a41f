/*
 * Turns the command line into a RunnerOptions and builds the texts for help, version and a bad
 * command line. ParseArguments walks the arguments once, converts each value through the small
 * parsers before it, and stops at the first problem, which it puts into the result. Rules that
 * join two options wait until the walk is over. No file is opened here: a path is only tested for
 * being non-empty, and the clock value goes through the parser that play scripts use too.
 */
#include "app/RunnerOptions.h"

#include <charconv>
#include <cmath>
#include <regex>
#include <set>

#include "app/play/PlayScript.h"
#include "core/Utilities/PlayerSettingsValue.h"

namespace app {
namespace {

// A frame never covers more than the engine's maximum frame delta.
constexpr double kMaxStep = 1.0 / 3.0;

// The whole text must be the number: "12x" stops at the x and is refused, as are "+5", a leading
// blank, an empty text and a value too large for int. On failure out keeps its old value.
bool ParseCount(const std::string& text, int& out) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1) return false;
    out = value;
    return true;
}

// std::stod throws when there is no number or it is out of range, hence the catch. It also stops
// quietly at trailing text, so used is compared with the length: "0.1s" uses 3 of 4 characters and
// fails.
bool ParseSeconds(const std::string& text, double& out) {
    if (text.empty()) return false;
    std::size_t used = 0;
    double value = 0.0;
    try {
        value = std::stod(text, &used);
    } catch (...) {
        return false;
    }
    // The tiny slack admits a decimal 1/3 that lands just above kMaxStep; 0.334 is still refused.
    // The finite test turns away "nan" and "inf", which stod accepts.
    if (used != text.size() || !std::isfinite(value) || value <= 0.0 || value > kMaxStep + 1e-12) return false;
    out = value;
    return true;
}

bool IsLanguageCode(const std::string& text) {
    // "en", "ja_JP", "zh-Hant", "zh_TW.UTF-8", "de_DE@euro"
    static const std::regex form(R"([A-Za-z]{2,3}([_-][A-Za-z0-9]{2,8})*(\.[A-Za-z0-9-]+)?(@[A-Za-z0-9]+)?)");
    // The match covers the whole text, so "english" fails: after two or three letters only a
    // separator or the end may follow. Only the form is tested, not whether such a language
    // exists.
    return std::regex_match(text, form);
}

}  // namespace

// The continued lines are indented by the length of the program name, so their options line up
// with those of the first line whatever name is passed.
std::string Usage(std::string_view program) {
    std::string p(program);
    return "Usage: " + p +
           " [--headless] [--frames N] [--step SECONDS] [--screenshot PATH]\n"
           "       " + std::string(p.size(), ' ') +
           " [--screenshot-frame N] [--data-dir DIR] [--lang CODE]\n"
           "       " + std::string(p.size(), ' ') +
           " [--play SCRIPT] [--clock \"YYYY-MM-DD HH:MM:SS\"] [-h | --help] [--version]\n"
           "\n"
           "  --headless            draw off screen instead of opening a window\n"
           "  --frames N            run N frames, then quit (default: until quit)\n"
           "  --step SECONDS        fixed time per frame, above 0 and at most 1/3\n"
           "                        (headless default 1/60; a window follows the clock)\n"
           "  --screenshot PATH     save a frame as a PNG file\n"
           "  --screenshot-frame N  the frame to save (default: the last one)\n"
           "  --data-dir DIR        keep player data in DIR instead of $XDG_DATA_HOME/salvora2\n"
           "  --lang CODE           the device language for this run (en, ja, zh_CN, zh_TW, ...)\n"
           "  --play SCRIPT         play the steps of SCRIPT (see the README); a failed step\n"
           "                        ends the run with exit code 1 and names its line\n"
           "  --clock \"YYYY-MM-DD HH:MM:SS\"\n"
           "                        start the local clock there (with a fixed step it moves\n"
           "                        on with the game's time)\n"
           "  -h, --help            show this text\n"
           "  --version             show the version\n";
}

std::string UsageError(const std::string& error) {
    return "salvora2: " + error + "\nTry 'salvora2 --help' for more information.\n";
}

std::string VersionLine() { return std::string("salvora2 ") + Utilities::PlayerSettingsValue::BUNDLE_VERSION + "\n"; }

ParseResult ParseArguments(std::span<const std::string> args) {
    ParseResult result;
    RunnerOptions& o = result.options;
    std::set<std::string> seen;
    // Returns a copy of the result with the error set. Options read before the problem stay filled
    // in, so ok() has to be tested before they are used.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        // Rewritten before the other checks, so "-h" and "--help" together count as the same
        // option given twice.
        std::string name = args[i] == "-h" ? "--help" : args[i];
        std::optional<std::string> inlineValue;
        // A lone "-" is let through here and reported below as an unexpected argument.
        if (name.size() > 1 && name[0] == '-' && name.rfind("--", 0) != 0) return fail("unknown option '" + name + "'");
        if (name.rfind("--", 0) != 0) return fail("unexpected argument '" + name + "'");
        // Split at the first equals sign only: "--screenshot=a=b.png" gives the value "a=b.png".
        if (const auto eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        const bool takesValue = name == "--frames" || name == "--step" || name == "--screenshot" ||
                                name == "--screenshot-frame" || name == "--data-dir" || name == "--lang" ||
                                name == "--play" || name == "--clock";
        const bool isFlag = name == "--headless" || name == "--help" || name == "--version";
        if (!takesValue && !isFlag) return fail("unknown option '" + name + "'");
        // The name has lost its "=value" by now, so "--frames 3 --frames=5" is caught as a repeat.
        if (!seen.insert(name).second) return fail(name + " is given more than once");
        if (isFlag) {
            if (inlineValue) return fail(name + " takes no value");
            (name == "--help" ? o.help : name == "--version" ? o.version : o.headless) = true;
            continue;
        }
        // The next argument is taken as it stands, even if it looks like an option: "--frames
        // --headless" complains about the count '--headless'. An empty value, as in "--lang=",
        // gets this far and is refused by the option's own check.
        std::string value;
        if (inlineValue) value = *inlineValue;
        else if (i + 1 < args.size()) value = args[++i];
        else return fail(name + " needs a value");

        if (name == "--frames") {
            int n = 0;
            if (!ParseCount(value, n)) return fail("--frames expects a whole number of at least 1, not '" + value + "'");
            o.frames = n;
        } else if (name == "--screenshot-frame") {
            int n = 0;
            if (!ParseCount(value, n))
                return fail("--screenshot-frame expects a whole number of at least 1, not '" + value + "'");
            o.screenshotFrame = n;
        } else if (name == "--step") {
            double seconds = 0.0;
            if (!ParseSeconds(value, seconds))
                return fail("--step expects seconds above 0 and at most 0.333, not '" + value + "'");
            o.step = seconds;
        } else if (name == "--screenshot") {
            if (value.empty()) return fail("--screenshot needs a file name");
            o.screenshot = value;
        } else if (name == "--data-dir") {
            if (value.empty()) return fail("--data-dir needs a folder");
            o.dataDir = value;
        } else if (name == "--lang") {
            if (!IsLanguageCode(value)) return fail("--lang expects a language code such as en or zh_TW, not '" + value + "'");
            o.lang = value;
        } else if (name == "--play") {
            if (value.empty()) return fail("--play needs a script file");
            o.play = value;
        } else if (name == "--clock") {
            o.clock = play::ParseClock(value);
            if (!o.clock) return fail("--clock expects \"YYYY-MM-DD HH:MM:SS\", not '" + value + "'");
        }
    }
    // Returns before the cross-checks, so help and version are answered even when other options
    // conflict. A mistake found during the walk still comes first.
    if (o.help || o.version) return result;
    // Checked after the loop because the options may come in either order. A screenshot frame
    // equal to the last frame is allowed: 10 of 10 passes, 11 of 10 does not.
    if (o.screenshotFrame && !o.screenshot) return fail("--screenshot-frame needs --screenshot");
    if (o.screenshotFrame && o.frames && *o.screenshotFrame > *o.frames)
        return fail("--screenshot-frame " + std::to_string(*o.screenshotFrame) + " is after the last frame (" +
                    std::to_string(*o.frames) + ")");
    return result;
}

}  // namespace app
