#pragma once
// The bundle file format: a small archive of named assets.
//
// Layout, all integers little-endian:
//   header   "SLVB" | u32 version (1) | u32 entry count | u32 table size in bytes
//   table    per entry: u16 name length | name (UTF-8) | u8 kind | u8 reserved (0)
//            | u64 offset into the data area | u64 size
//   data     the asset bytes, from the end of the table to the end of the file
// Every field is checked when a file is read, so a damaged or hostile file is refused
// with a message instead of being trusted.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AssetKind : std::uint8_t {
    Texture = 1,   // PNG bytes
    Audio = 2,     // WAV bytes
    Manifest = 3,  // the bundle manifest's text
};

struct ArchiveEntry {
    std::string name;
    AssetKind kind = AssetKind::Texture;
    std::string bytes;
};

inline constexpr std::uint32_t kBundleArchiveVersion = 1;
inline constexpr std::size_t kBundleArchiveHeaderSize = 16;
inline constexpr std::size_t kMaxAssetNameLength = 255;

// Asset names are file names: 1 to 255 bytes, no path separators, no control characters.
bool IsValidAssetName(std::string_view name);
// Asset names are compared ignoring ASCII letter case ("id_3.png" names "ID_3.png").
bool AssetNamesEqual(std::string_view a, std::string_view b);

// Entries keep the given order. Throws std::invalid_argument for an invalid name or two
// names that differ only in letter case.
std::string WriteBundleArchive(const std::vector<ArchiveEntry>& entries);

class BundleArchive {
public:
    struct Entry {
        std::string name;
        AssetKind kind;
        std::uint64_t offset;  // into the data area
        std::uint64_t size;
    };

    // Takes the whole file; nullopt and *error set when any field is out of bounds.
    static std::optional<BundleArchive> Parse(std::string bytes, std::string* error = nullptr);

    const std::vector<Entry>& Entries() const { return entries_; }
    // Case-insensitive lookup; null when absent.
    const Entry* Find(std::string_view name) const;
    std::string_view Bytes(const Entry& entry) const;

private:
    std::string bytes_;
    std::size_t dataStart_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace engine
