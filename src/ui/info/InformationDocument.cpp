/*
 * Turns the reply's text into a checked document, builds the address to load from it, and works
 * out where the page goes on the screen. These are free functions without shared state, so each
 * result depends on the arguments alone. Parsing is all or nothing: the first bad member ends it
 * with a reason. The address is stamped, then raised to https, then resolved if it is still
 * relative.
 */
#include "ui/info/InformationDocument.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

#include "platform/web/PageAddress.h"

namespace ui::info {
namespace {

// A whole number written as a JSON string ("1", "-2"); nothing for anything else.
std::optional<int> WholeNumber(const nlohmann::json& value) {
    // A bare JSON number is refused as well. from_chars takes no leading space or plus sign and
    // reports a value too large for int, and the check of last against end rejects leftovers, so "
    // 1", "+1", "1.5" and "99999999999" all give nothing.
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [last, ec] = std::from_chars(text.data(), end, number);
    if (text.empty() || ec != std::errc() || last != end) return std::nullopt;
    return number;
}

// error may be null when the caller does not want the reason.
bool Refuse(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

std::optional<InformationDocument> ParseInformationDocument(std::string_view text, std::string* error) {
    // The false turns exceptions off: malformed text comes back as a discarded value, tested on
    // the next line.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Refuse(error, "the reply is not a JSON object");
        return std::nullopt;
    }
    InformationDocument document;
    const auto url = json.find("url");
    if (url == json.end() || !url->is_string() || url->get_ref<const std::string&>().empty()) {
        Refuse(error, "the document has no \"url\"");
        return std::nullopt;
    }
    document.url = url->get<std::string>();
    // Pairs each required name with the field it fills, so both go through the same check.
    for (const auto& [name, field] : {std::pair{"show_splash", &document.showSplash}, std::pair{"close", &document.close}}) {
        const auto member = json.find(name);
        const auto number = member == json.end() ? std::nullopt : WholeNumber(*member);
        if (!number) {
            Refuse(error, std::string("\"") + name + "\" is missing or not a whole number in text");
            return std::nullopt;
        }
        *field = *number;
    }
    // The only optional member. Left out, review stays empty; present but malformed, it refuses
    // the whole document.
    if (const auto review = json.find("review"); review != json.end()) {
        document.review = WholeNumber(*review);
        if (!document.review) {
            Refuse(error, "\"review\" is not a whole number in text");
            return std::nullopt;
        }
    }
    return document;
}

// The stamp has to go before the fragment, or it would become part of it: "a.html#top" with stamp
// 5 gives "a.html?ts=5#top", and "a.html?x=1" gives "a.html?x=1&ts=5".
std::string WithTimeStamp(const std::string& address, const std::string& stamp) {
    const auto hash = address.find('#');
    const std::string base = address.substr(0, hash);
    const std::string fragment = hash == std::string::npos ? "" : address.substr(hash);
    return base + (base.find('?') == std::string::npos ? "?ts=" : "&ts=") + stamp + fragment;
}

std::string RaiseToHttps(std::string address) {
    for (std::size_t at = address.find("http://"); at != std::string::npos; at = address.find("http://", at + 8))
        address.replace(at, 7, "https://");
    return address;
}

std::string PageAddress(const std::string& documentAddress, const std::string& url, const std::string& stamp) {
    std::string page = RaiseToHttps(WithTimeStamp(url, stamp));
    // Only an address without a scheme is resolved against the document's address; an absolute one
    // is used as it stands.
    if (platform::web::SchemeOf(page).empty()) page = platform::web::ResolveAddress(documentAddress, page);
    return page;
}

// On a 1080 x 1920 screen with reference height 1920, s is 1: top 485, bottom 1920 - 485 - 750 =
// 685, left and right 540 - 450 = 90. A screen too narrow for the page would give negative sides,
// which become 0. A reference height of 0 or less counts as scale 0 instead of dividing by it.
Insets InformationInsets(int screenWidth, int screenHeight, float referenceHeight) {
    const double s = referenceHeight > 0 ? double(screenHeight) / referenceHeight : 0.0;
    Insets insets;
    insets.top = int(std::trunc(485 * s));
    insets.bottom = screenHeight - insets.top - int(std::trunc(750 * s));
    insets.left = insets.right = screenWidth / 2 - int(std::trunc(450 * s));
    for (int* edge : {&insets.top, &insets.bottom, &insets.left, &insets.right})
        if (*edge < 0) *edge = 0;
    return insets;
}

// limit counts bytes, and the dots are added on top: with a limit of 5, "abcdefg" becomes
// "abcde...", while a body of exactly 5 bytes passes whole.
std::string LogExcerpt(std::string_view body, std::size_t limit) {
    std::string line;
    for (char c : body) {
        if (line.size() >= limit) {
            // Cut before a character whose bytes would not all fit.
            while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80) line.pop_back();
            // In UTF-8 a byte from 0xC0 up leads a multi-byte character. Its following bytes are
            // already gone, so the lead goes too and no partial character is left.
            if (!line.empty() && static_cast<unsigned char>(line.back()) >= 0xC0) line.pop_back();
            line += "...";
            break;
        }
        // Control characters, line breaks among them, become spaces, which keeps the excerpt on
        // one line.
        line += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? ' ' : c;
    }
    return line;
}

}  // namespace ui::info
