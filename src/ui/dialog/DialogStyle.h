#pragma once
#include <cstdint>

// Which buttons and blocks a dialog shows.
enum class DialogStyle : std::int32_t {
    YesNo = 0,   // Yes and No
    OK = 1,      // Yes only
    Share = 2,   // the share block and a Yes button labelled Close
    Events = 3,  // Yes, No and a third button
};
