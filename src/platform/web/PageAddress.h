#pragma once
// Addresses as the web view sees them: links resolved against the page that holds them,
// and page-to-app messages, which are links in the app's own scheme:
//
//   salvora2://open_url?url=https%3A%2F%2Fwww.example.com%2F
//     -> path "open_url", arguments {"url": "https://www.example.com/"}
//
// The scheme is the setting "webview.message-scheme" (default "salvora2").
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform::web {

struct WebViewMessage {
    std::string path;
    std::map<std::string, std::string> args;
};

std::string MessageScheme();

// The scheme of an absolute address in lower case ("https"), or "" for a relative one.
std::string SchemeOf(std::string_view url);

// ref resolved against base: absolute refs stay, "//host/..." takes base's scheme,
// "/path" base's origin, "#..." and "?..." base's path, anything else base's folder.
std::string ResolveAddress(std::string_view base, std::string_view ref);

// The message a link in `scheme` carries; nothing for a link in another scheme. Arguments
// are percent-decoded; a name given twice keeps its first value.
std::optional<WebViewMessage> ParseAppMessage(std::string_view url, std::string_view scheme);

std::string PercentDecode(std::string_view text);

}  // namespace platform::web
