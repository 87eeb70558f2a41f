#pragma once
// The maker's information document: which page to show at start-up, whether it can be
// closed with a button and whether the store-review prompt is on. Every number in it is a
// JSON string holding a whole number:
//   {"url": "https://.../index.html", "show_splash": "1", "close": "0", "review": "1"}
// A document without "url", "show_splash" or "close", or with a number that is not a whole
// number in a string, is refused: the information step then shows nothing.
#include <optional>
#include <string>
#include <string_view>

namespace ui::info {

struct InformationDocument {
    std::string url;
    std::optional<int> review;
    int showSplash = 0;
    int close = 0;
};

// Nothing, and the reason in *error, for a refused document.
std::optional<InformationDocument> ParseInformationDocument(std::string_view text, std::string* error = nullptr);

// address + "?ts=" + stamp, or "&ts=" when the address already has a query.
std::string WithTimeStamp(const std::string& address, const std::string& stamp);
// Every "http://" becomes "https://".
std::string RaiseToHttps(std::string address);
// The page address: the document's url with the time stamp, raised to https; a relative url
// is taken from the document's own folder.
std::string PageAddress(const std::string& documentAddress, const std::string& url, const std::string& stamp);

// The web view's insets in screen pixels for the page area (900 x 750 reference units,
// horizontally centred, its top 485 below the top): s = screenHeight / referenceHeight,
// top = trunc(485 s), bottom = screenHeight - top - trunc(750 s),
// left = right = screenWidth / 2 - trunc(450 s). None is ever below 0.
struct Insets {
    int top = 0, bottom = 0, left = 0, right = 0;
    bool operator==(const Insets&) const = default;
};
Insets InformationInsets(int screenWidth, int screenHeight, float referenceHeight);

// A reply as a log may show it: one line, at most `limit` characters of it.
std::string LogExcerpt(std::string_view body, std::size_t limit = 80);

}  // namespace ui::info
