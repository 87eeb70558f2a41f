/*
 * Takes addresses apart and joins them by plain text search, with no state of its own beyond the
 * setting that names the message scheme. SchemeOf underlies the rest: ResolveAddress uses it to
 * tell absolute references from relative ones, and ParseAppMessage to pick out links meant for the
 * app. Schemes are compared in lower case, while the rest of an address keeps its case.
 */
#include "platform/web/PageAddress.h"

#include <cctype>

#include "engine/Settings.h"

namespace platform::web {
namespace {

bool IsSchemeChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string MessageScheme() { return Lower(engine::Settings::Get("webview.message-scheme", "salvora2")); }

std::string SchemeOf(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return "";
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return "";
    // A slash, question mark or hash before the colon fails this test, so a relative reference
    // such as a/b:c has no scheme.
    for (std::size_t i = 0; i < colon; ++i)
        if (!IsSchemeChar(url[i])) return "";
    return Lower(url.substr(0, colon));
}

std::string ResolveAddress(std::string_view base, std::string_view ref) {
    if (!SchemeOf(ref).empty()) return std::string(ref);
    const std::string scheme = SchemeOf(base);
    if (ref.empty()) return std::string(base);
    if (ref.starts_with("//")) return scheme + ":" + std::string(ref);

    // Origin: scheme "://" authority; the path starts after it.
    std::size_t pathStart = scheme.size() + 1;
    if (base.substr(pathStart).starts_with("//")) {
        // The search starts past the two slashes, or the first of them would be taken for the
        // start of the path.
        const auto slash = base.find('/', pathStart + 2);
        pathStart = slash == std::string_view::npos ? base.size() : slash;
    }
    const std::string_view origin = base.substr(0, pathStart);
    std::string_view path = base.substr(pathStart);
    const auto end = path.find_first_of("?#");
    const std::string_view pathOnly = end == std::string_view::npos ? path : path.substr(0, end);

    if (ref.front() == '/') return std::string(origin) + std::string(ref);
    // With a base path of /x?q=1#top, the reference #end gives /x?q=1#end, because the query
    // stays, while ?q=2 gives /x?q=2.
    if (ref.front() == '#' || ref.front() == '?') {
        const std::string_view keep = ref.front() == '#' && end != std::string_view::npos && path[end] == '?'
                                          ? path.substr(0, path.find('#'))
                                          : pathOnly;
        return std::string(origin) + std::string(keep) + std::string(ref);
    }
    // The slash is sought in the path without its query, which may hold slashes of its own:
    // /a/b?u=c/d and the reference e give /a/e.
    const auto lastSlash = pathOnly.rfind('/');
    const std::string folder = lastSlash == std::string_view::npos ? "/" : std::string(pathOnly.substr(0, lastSlash + 1));
    return std::string(origin) + folder + std::string(ref);
}

std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                // The decoded byte skips the plus rule below, so %2B gives a plus sign while a
                // bare + gives a space.
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i] == '+' ? ' ' : text[i];
    }
    return out;
}

std::optional<WebViewMessage> ParseAppMessage(std::string_view url, std::string_view scheme) {
    if (scheme.empty() || SchemeOf(url) != Lower(scheme)) return std::nullopt;
    // The two schemes matched, so they are equally long whatever their case, and the colon comes
    // next.
    std::string_view rest = url.substr(scheme.size() + 1);
    while (rest.starts_with("/")) rest.remove_prefix(1);
    if (const auto hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    WebViewMessage message;
    const auto question = rest.find('?');
    message.path = PercentDecode(rest.substr(0, question));
    while (!message.path.empty() && message.path.back() == '/') message.path.pop_back();
    if (question == std::string_view::npos) return message;
    std::string_view query = rest.substr(question + 1);
    while (!query.empty()) {
        // The query is cut at & and = before anything is decoded, so an escaped & stays inside its
        // value: a=1%262&b gives a the value 1&2 and b an empty one.
        const auto amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        if (!pair.empty()) {
            const auto eq = pair.find('=');
            std::string name = PercentDecode(pair.substr(0, eq));
            std::string value = eq == std::string_view::npos ? "" : PercentDecode(pair.substr(eq + 1));
            message.args.emplace(std::move(name), std::move(value));
        }
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return message;
}

}  // namespace platform::web
