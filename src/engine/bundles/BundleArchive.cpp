#include "engine/bundles/BundleArchive.h"

#include <cstring>
#include <stdexcept>
#include <unordered_set>

namespace engine {
namespace {

constexpr char kMagic[4] = {'S', 'L', 'V', 'B'};
// u16 name length + u8 kind + u8 reserved + u64 offset + u64 size, plus a name of at least one byte.
constexpr std::size_t kEntryFixedSize = 2 + 1 + 1 + 8 + 8;
constexpr std::size_t kMinEntrySize = kEntryFixedSize + 1;

char LowerAscii(char ch) { return (ch >= 'A' && ch <= 'Z') ? char(ch - 'A' + 'a') : ch; }

std::string Folded(std::string_view name) {
    std::string out(name);
    for (char& ch : out) ch = LowerAscii(ch);
    return out;
}

bool IsKnownKind(std::uint8_t kind) {
    return kind == std::uint8_t(AssetKind::Texture) || kind == std::uint8_t(AssetKind::Audio) ||
           kind == std::uint8_t(AssetKind::Manifest);
}

void PutLE(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xff);
}

// Reads little-endian integers from a bounded range; every read checks what is left.
class Cursor {
public:
    Cursor(std::string_view bytes, std::size_t position, std::size_t end)
        : bytes_(bytes), position_(position), end_(end) {}

    bool Read(std::uint64_t& value, int size) {
        if (end_ - position_ < std::size_t(size)) return false;
        value = 0;
        for (int i = 0; i < size; ++i) value |= std::uint64_t(std::uint8_t(bytes_[position_ + i])) << (8 * i);
        position_ += size;
        return true;
    }
    bool ReadText(std::string& text, std::size_t size) {
        if (end_ - position_ < size) return false;
        text.assign(bytes_.substr(position_, size));
        position_ += size;
        return true;
    }
    std::size_t position() const { return position_; }

private:
    std::string_view bytes_;
    std::size_t position_;
    std::size_t end_;
};

std::optional<BundleArchive> Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return std::nullopt;
}

}  // namespace

bool IsValidAssetName(std::string_view name) {
    if (name.empty() || name.size() > kMaxAssetNameLength) return false;
    for (unsigned char ch : name)
        if (ch < 0x20 || ch == 0x7f || ch == '/' || ch == '\\') return false;
    return name != "." && name != "..";
}

bool AssetNamesEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

std::string WriteBundleArchive(const std::vector<ArchiveEntry>& entries) {
    std::unordered_set<std::string> seen;
    std::string table;
    std::uint64_t offset = 0;
    for (const auto& entry : entries) {
        if (!IsValidAssetName(entry.name)) throw std::invalid_argument("invalid asset name: " + entry.name);
        if (!seen.insert(Folded(entry.name)).second)
            throw std::invalid_argument("asset name appears twice (ignoring case): " + entry.name);
        PutLE(table, entry.name.size(), 2);
        table += entry.name;
        PutLE(table, std::uint8_t(entry.kind), 1);
        PutLE(table, 0, 1);
        PutLE(table, offset, 8);
        PutLE(table, entry.bytes.size(), 8);
        offset += entry.bytes.size();
    }
    std::string out(kMagic, sizeof kMagic);
    PutLE(out, kBundleArchiveVersion, 4);
    PutLE(out, entries.size(), 4);
    PutLE(out, table.size(), 4);
    out += table;
    for (const auto& entry : entries) out += entry.bytes;
    return out;
}

std::optional<BundleArchive> BundleArchive::Parse(std::string bytes, std::string* error) {
    if (bytes.size() < kBundleArchiveHeaderSize) return Fail(error, "file shorter than the bundle header");
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return Fail(error, "not a bundle file (bad magic)");

    Cursor header(bytes, sizeof kMagic, kBundleArchiveHeaderSize);
    std::uint64_t version = 0, count = 0, tableSize = 0;
    header.Read(version, 4);
    header.Read(count, 4);
    header.Read(tableSize, 4);
    if (version != kBundleArchiveVersion) return Fail(error, "unsupported bundle version " + std::to_string(version));
    const std::size_t available = bytes.size() - kBundleArchiveHeaderSize;
    if (tableSize > available) return Fail(error, "entry table runs past the end of the file");
    if (count > tableSize / kMinEntrySize) return Fail(error, "entry count does not fit the entry table");

    BundleArchive archive;
    archive.dataStart_ = kBundleArchiveHeaderSize + std::size_t(tableSize);
    const std::uint64_t dataSize = bytes.size() - archive.dataStart_;
    Cursor table(bytes, kBundleArchiveHeaderSize, archive.dataStart_);
    std::unordered_set<std::string> seen;
    archive.entries_.reserve(std::size_t(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::string where = "entry " + std::to_string(i) + ": ";
        std::uint64_t nameLength = 0, kind = 0, reserved = 0, offset = 0, size = 0;
        Entry entry;
        if (!table.Read(nameLength, 2) || !table.ReadText(entry.name, std::size_t(nameLength)) ||
            !table.Read(kind, 1) || !table.Read(reserved, 1) || !table.Read(offset, 8) || !table.Read(size, 8))
            return Fail(error, where + "runs past the entry table");
        if (!IsValidAssetName(entry.name)) return Fail(error, where + "invalid asset name");
        if (!IsKnownKind(std::uint8_t(kind))) return Fail(error, where + "unknown asset kind " + std::to_string(kind));
        if (reserved != 0) return Fail(error, where + "reserved byte is not zero");
        if (offset > dataSize || size > dataSize - offset) return Fail(error, where + "data runs past the end of the file");
        if (!seen.insert(Folded(entry.name)).second) return Fail(error, where + "asset name appears twice");
        entry.kind = AssetKind(kind);
        entry.offset = offset;
        entry.size = size;
        archive.entries_.push_back(std::move(entry));
    }
    if (table.position() != archive.dataStart_) return Fail(error, "entry table size does not match its entries");
    archive.bytes_ = std::move(bytes);
    return archive;
}

const BundleArchive::Entry* BundleArchive::Find(std::string_view name) const {
    for (const auto& entry : entries_)
        if (AssetNamesEqual(entry.name, name)) return &entry;
    return nullptr;
}

std::string_view BundleArchive::Bytes(const Entry& entry) const {
    return std::string_view(bytes_).substr(dataStart_ + std::size_t(entry.offset), std::size_t(entry.size));
}

}  // namespace engine
