#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/bundles/BundleArchive.h"

namespace {

using engine::ArchiveEntry;
using engine::AssetKind;
using engine::BundleArchive;

std::vector<ArchiveEntry> SampleEntries() {
    return {{"ID_1.png", AssetKind::Texture, "png-bytes-1"},
            {"system_ok.wav", AssetKind::Audio, std::string("RIFF\0\0wave", 10)},
            {"empty.png", AssetKind::Texture, ""}};
}

void PutLE(std::string& bytes, std::size_t at, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

TEST(BundleArchive, RoundTripKeepsNamesKindsAndBytesAndFindsIgnoringCase) {
    const auto parsed = BundleArchive::Parse(engine::WriteBundleArchive(SampleEntries()));
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->Entries().size(), 3u);
    for (const auto& expected : SampleEntries()) {
        const auto* entry = parsed->Find(expected.name);
        ASSERT_NE(entry, nullptr) << expected.name;
        EXPECT_EQ(entry->kind, expected.kind);
        EXPECT_EQ(parsed->Bytes(*entry), expected.bytes);
    }
    ASSERT_NE(parsed->Find("id_1.PNG"), nullptr);
    EXPECT_EQ(parsed->Find("id_1.PNG")->name, "ID_1.png");
    EXPECT_EQ(parsed->Find("ID_2.png"), nullptr);
}

TEST(BundleArchive, WriterRefusesNamesThatCannotBeFileNames) {
    for (const std::string& name : std::vector<std::string>{"", "a/b.png", "a\\b.png", "..", "tab\there", std::string(256, 'x')})
        EXPECT_THROW(engine::WriteBundleArchive({{name, AssetKind::Texture, "x"}}), std::invalid_argument) << name;
    EXPECT_THROW(engine::WriteBundleArchive({{"ID_3.png", AssetKind::Texture, "a"}, {"id_3.png", AssetKind::Texture, "b"}}),
                 std::invalid_argument);
    EXPECT_NO_THROW(engine::WriteBundleArchive({{std::string(255, 'x'), AssetKind::Texture, ""}}));
}

// Offsets in the file written for SampleEntries: header 16 bytes, then the first entry.
constexpr std::size_t kCount = 8, kTableSize = 12, kFirstEntry = 16;
constexpr std::size_t kFirstName = kFirstEntry + 2, kFirstKind = kFirstName + 8, kFirstReserved = kFirstKind + 1;
constexpr std::size_t kFirstOffset = kFirstReserved + 1, kFirstSize = kFirstOffset + 8;

struct Damage {
    const char* what;
    std::function<void(std::string&)> apply;
    const char* message;
};

class DamagedArchive : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedArchive, IsRefusedWithAMessage) {
    std::string bytes = engine::WriteBundleArchive(SampleEntries());
    GetParam().apply(bytes);
    std::string error;
    EXPECT_FALSE(BundleArchive::Parse(bytes, &error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Headers, DamagedArchive,
    ::testing::Values(
        Damage{"empty", [](std::string& b) { b.clear(); }, "shorter than the bundle header"},
        Damage{"cut header", [](std::string& b) { b.resize(15); }, "shorter than the bundle header"},
        Damage{"magic", [](std::string& b) { b[0] = 'X'; }, "bad magic"},
        Damage{"version", [](std::string& b) { PutLE(b, 4, 2, 4); }, "unsupported bundle version 2"},
        Damage{"table past end", [](std::string& b) { PutLE(b, kTableSize, 0xffffffffu, 4); }, "past the end of the file"},
        Damage{"count too large", [](std::string& b) { PutLE(b, kCount, 0xffffffffu, 4); }, "does not fit"},
        Damage{"count above entries", [](std::string& b) { PutLE(b, kCount, 4, 4); }, "runs past the entry table"},
        Damage{"count below entries", [](std::string& b) { PutLE(b, kCount, 2, 4); }, "does not match its entries"},
        Damage{"name past table", [](std::string& b) { PutLE(b, kFirstEntry, 0xffff, 2); }, "runs past the entry table"},
        Damage{"empty name", [](std::string& b) { PutLE(b, kFirstEntry, 0, 2); }, "entry 0"},
        Damage{"slash in name", [](std::string& b) { b[kFirstName + 2] = '/'; }, "invalid asset name"},
        Damage{"unknown kind", [](std::string& b) { b[kFirstKind] = 9; }, "unknown asset kind 9"},
        Damage{"reserved byte", [](std::string& b) { b[kFirstReserved] = 1; }, "reserved byte"},
        Damage{"offset past data", [](std::string& b) { PutLE(b, kFirstOffset, 1u << 30, 8); }, "past the end of the file"},
        Damage{"size past data", [](std::string& b) { PutLE(b, kFirstSize, 1u << 30, 8); }, "past the end of the file"},
        Damage{"offset plus size wraps", [](std::string& b) {
                   PutLE(b, kFirstOffset, 2, 8);
                   PutLE(b, kFirstSize, ~std::uint64_t(0), 8);
               }, "past the end of the file"},
        Damage{"names equal ignoring case", [](std::string& b) {
                   // The writer refuses such names, so make "empty.png" read "ID_1.PNG" in place.
                   const std::size_t at = b.find("empty.png");
                   std::memcpy(&b[at], "ID_1.PNG", 8);
                   PutLE(b, at - 2, 8, 2);
                   b.erase(at + 8, 1);
                   PutLE(b, kTableSize, std::uint8_t(b[kTableSize]) - 1, 1);
               }, "appears twice"}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(BundleArchive, NoTruncationOrByteFlipCrashesTheReader) {
    const std::string valid = engine::WriteBundleArchive(SampleEntries());
    for (std::size_t length = 0; length < valid.size(); ++length) {
        const auto parsed = BundleArchive::Parse(valid.substr(0, length));
        // Cutting into the data area leaves a readable table whose entries run past the end.
        EXPECT_FALSE(parsed) << "length " << length;
    }
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes = valid;
        for (int flips = 0; flips < 3; ++flips) bytes[random() % bytes.size()] ^= char(1 << (random() % 8));
        if (const auto parsed = BundleArchive::Parse(bytes)) {
            for (const auto& entry : parsed->Entries()) EXPECT_LE(parsed->Bytes(entry).size(), bytes.size());
        }
    }
}

}  // namespace
