#pragma once
// Percent-encoding as URIs want it (RFC 3986): unreserved characters stay, every other
// byte becomes %XX with upper-case hex. Also the phone platforms' form escaping of query
// texts, and file:// addresses of local paths.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// alsoKeep lists further characters to leave as they are ("/" for paths).
std::string PercentEncode(std::string_view text, std::string_view alsoKeep = {});

// The form escaping the phone platforms apply to a query text: a blank becomes "+";
// control bytes, bytes above 0x7E and the characters @&;:<>=?"'/\!#%+$,{}|^[]` become
// "%" and two lower-case hex digits; every other byte stays.
std::string EscapeURL(std::string_view text);

// "file://" and the absolute path, each byte outside the unreserved set and "/" escaped
// (so blanks and non-ASCII names survive).
std::string FileUrl(const std::filesystem::path& path);

}  // namespace engine
