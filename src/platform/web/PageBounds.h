#pragma once
// What a page may be before the web view lays it out. A page nested thousands of levels
// deep, or made of hundreds of thousands of elements, overflows the layout's stack or its
// memory and freezes the game while it is laid out; such a page fails to load instead.
// The source is measured by a scan of its tags before it is parsed (how deep its elements
// would nest and how many there would be, with the parser's own habits: implicit ends,
// formatting elements opened again, a text's words counted as the layout counts them),
// the parsed tree again before its first layout, and that layout is timed.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace litehtml {
class element;
}

namespace platform::web {

struct PageLimits {
    std::size_t bytes = 512u << 10;
    int depth = 128;        // elements inside one another
    int elements = 20000;   // elements and pieces of text
    int tables = 8;         // tables inside one another: each level multiplies the layout's work
    std::chrono::milliseconds layout{1000};
};

// Why the page's source is past the limits ("" when it is within them).
std::string SourcePastLimits(std::string_view html, const PageLimits& limits);
// Why the parsed page is past the limits ("" when it is within them).
std::string TreePastLimits(const std::shared_ptr<litehtml::element>& root, const PageLimits& limits);

}  // namespace platform::web
