#include "engine/bundles/BundleCache.h"

#include <system_error>

#include "engine/AtomicFile.h"
#include "engine/bundles/Sha256.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace engine::BundleCache {
namespace {

constexpr const char* kFolderName = "bundle-cache";
constexpr std::string_view kTemporary = ".tmp";   // what TemporaryFileFor adds to a name

std::filesystem::path EntryPath(std::string_view sha256) { return Folder() / std::string(sha256); }

// Versions before the cache folder kept the cache in the data folder: it moves once, or
// goes when a cache is already in the new place (it is only ever fetched again).
void MoveOldCache() {
    const std::filesystem::path old = DataFolder::Path() / kFolderName;
    std::error_code ec;
    if (old == Folder() || !std::filesystem::is_directory(old, ec)) return;
    if (!std::filesystem::exists(Folder(), ec)) {
        CreateFolders(Folder().parent_path(), FileAccess::OwnerOnly);
        std::filesystem::rename(old, Folder(), ec);
        if (!ec) {
            std::filesystem::permissions(Folder(), std::filesystem::perms::owner_all, ec);
            Log::Info("Bundle cache moved from " + old.string() + " to " + Folder().string());
            return;
        }
    }
    std::filesystem::remove_all(old, ec);
    Log::Info("Bundle cache in " + old.string() + " removed; " + Folder().string() + " is used instead");
}

}  // namespace

std::filesystem::path Folder() { return DataFolder::CachePath() / kFolderName; }

bool Ready() {
    static std::filesystem::path checked;
    if (checked != Folder()) {
        checked = Folder();
        MoveOldCache();
    }
    return CreateFolders(Folder(), FileAccess::OwnerOnly);
}

bool Contains(std::string_view sha256) {
    std::error_code ec;
    return IsSha256Hex(sha256) && std::filesystem::is_regular_file(EntryPath(sha256), ec);
}

std::optional<std::string> Load(std::string_view sha256) {
    if (!Contains(sha256)) return std::nullopt;
    auto bytes = ReadWholeFile(EntryPath(sha256));
    if (bytes && Sha256Hex(*bytes) == sha256) return bytes;
    Log::Warning("Bundle cache entry " + std::string(sha256) + " is damaged; it is removed and fetched again");
    std::error_code ec;
    std::filesystem::remove(EntryPath(sha256), ec);
    return std::nullopt;
}

bool Store(std::string_view sha256, std::string_view bytes) {
    if (!IsSha256Hex(sha256) || Sha256Hex(bytes) != sha256) return false;
    if (!Ready()) return false;
    // Not waited for on the disk: every read checks the hash, so an entry a power cut has
    // spoilt is only fetched again.
    std::string reason;
    if (WriteFileAtomically(EntryPath(sha256), bytes, &reason, FileAccess::OwnerOnly, Durability::Unflushed)) return true;
    Log::Warning("Bundle cache entry " + std::string(sha256) + " could not be written: " + reason);
    return false;
}

std::size_t Prune(const std::set<std::string, std::less<>>& named) {
    std::error_code ec;
    std::size_t removed = 0;
    for (std::filesystem::directory_iterator it(Folder(), ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        const bool temporary = name.size() > kTemporary.size() && name.ends_with(kTemporary);
        const std::string_view hash = std::string_view(name).substr(0, name.size() - (temporary ? kTemporary.size() : 0));
        // Only the cache's own files; anything else someone put here stays.
        if (!IsSha256Hex(hash) || (!temporary && named.count(hash))) continue;
        std::error_code gone;
        if (std::filesystem::remove(it->path(), gone)) ++removed;
    }
    if (removed)
        Log::Info("Bundle cache: removed " + std::to_string(removed) + (removed == 1 ? " file" : " files") +
                  " the manifest no longer names");
    return removed;
}

}  // namespace engine::BundleCache
