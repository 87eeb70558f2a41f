#pragma once
// Percent-encoding as URIs want it (RFC 3986): unreserved characters stay, every other
// byte becomes %XX with upper-case hex.
#include <string>
#include <string_view>

namespace engine {

// alsoKeep lists further characters to leave as they are ("/" for paths).
std::string PercentEncode(std::string_view text, std::string_view alsoKeep = {});

}  // namespace engine
