#pragma once
// The scripted-play file: one step a line, "#" starting a comment (at the start of a
// line or after a blank, outside quotes). A word may be put in double quotes to hold
// blanks; inside quotes \" is a quote, \\ a backslash and \n a line break.
//
//   key back                      # the quit question
//   until DefaultDialog/Frame 5
//   dump tree.json
//   tap YesNoButton/No
//
// Reading checks every line before anything runs, so a typo fails at once.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"
#include "engine/render/Math.h"

namespace app::play {

inline constexpr double kDefaultUntilSeconds = 30.0;
inline constexpr double kDefaultSwipeSeconds = 0.25;

struct Step {
    enum class Kind {
        Wait,         // seconds
        Until,        // node, seconds (the limit)
        TapNode,      // node
        TapPoint,     // from
        Swipe,        // from, to, seconds
        Type,         // text
        KeyBack,
        Pause,        // seconds
        ClockAdvance, // seconds
        ClockSet,     // when
        Shot,         // file
        Dump,         // file
        Expect,       // node
        ExpectText,   // node, text
        Quit,
    };
    Kind kind = Kind::Wait;
    int line = 0;  // in the script, from 1
    std::string node;
    std::string text;
    std::filesystem::path file;
    engine::Vec2 from;
    engine::Vec2 to;
    double seconds = 0.0;
    engine::DateTime when;
};

struct ReadResult {
    std::vector<Step> steps;
    int errorLine = 0;  // 0 when the script is fine
    std::string error;
    bool ok() const { return errorLine == 0; }
};

ReadResult ReadScript(std::string_view text);

// "YYYY-MM-DD HH:MM:SS", a real date and time of day.
std::optional<engine::DateTime> ParseClock(std::string_view text);

}  // namespace app::play
