#pragma once
// The bundle cache: downloaded bundle files kept in the cache folder, one file per content
// hash ("bundle-cache/<sha256>"). A file is only ever stored under the hash of its own
// bytes, and is checked again when read, so a damaged cache entry is dropped and fetched
// anew instead of being used. Entries the current manifest no longer names are dropped.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine::BundleCache {

std::filesystem::path Folder();
// The cache folder exists (it is created on the first call, 0700); false when it cannot be
// made. A cache an older version kept in the data folder moves here.
bool Ready();
// The bytes cached under this hash, verified; nullopt when absent or damaged (then removed).
std::optional<std::string> Load(std::string_view sha256);
// Writes under a temporary name, then renames it into place (not flushed to disk: reads
// check the hash anyway); refuses (false) when the bytes do not hash to sha256.
bool Store(std::string_view sha256, std::string_view bytes);
bool Contains(std::string_view sha256);
// Removes every entry (and leftover temporary file) whose hash is not among `named`;
// answers how many went.
std::size_t Prune(const std::set<std::string, std::less<>>& named);

}  // namespace engine::BundleCache
