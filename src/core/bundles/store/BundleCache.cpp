#include "core/bundles/store/BundleCache.h"

#include <fstream>
#include <system_error>

#include "core/bundles/store/Sha256.h"
#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace engine::BundleCache {
namespace {

std::filesystem::path EntryPath(std::string_view sha256) { return Folder() / std::string(sha256); }

}  // namespace

std::filesystem::path Folder() { return DataFolder::Path() / "bundle-cache"; }

bool Ready() {
    std::error_code ec;
    std::filesystem::create_directories(Folder(), ec);
    return std::filesystem::is_directory(Folder(), ec);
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
    // Written under a temporary name and renamed, so no reader sees half a file; but not
    // flushed to disk, which would hold the frame up for as long as the disk takes: every
    // read checks the hash, so an entry a power cut has spoilt is only fetched again.
    const std::filesystem::path entry = EntryPath(sha256);
    const std::filesystem::path temp = entry.string() + ".tmp";
    bool written = false;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        written = bool(out.write(bytes.data(), std::streamsize(bytes.size())).flush());
    }
    std::error_code ec;
    if (written) std::filesystem::rename(temp, entry, ec);
    if (written && !ec) return true;
    const std::string reason = written ? ec.message() : "cannot write " + temp.string();
    std::filesystem::remove(temp, ec);
    Log::Warning("Bundle cache entry " + std::string(sha256) + " could not be written: " + reason);
    return false;
}

}  // namespace engine::BundleCache
