#pragma once
// SHA-256 of whole byte strings, as lowercase hex: the content hash that names a bundle
// in the manifest and keys it in the cache.
#include <string>
#include <string_view>

namespace engine {

std::string Sha256Hex(std::string_view bytes);
// True for exactly 64 lowercase hex digits (the only form a hash may take in a path).
bool IsSha256Hex(std::string_view text);

}  // namespace engine
