// Whole files read back as they are: every byte of a large one, an empty one as empty, one
// that reports no length (as the kernel's own files do) to its end, a missing one as nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/AtomicFile.h"
#include "support/TempDataFolder.h"

namespace {

TEST(WholeFile, ReadsBackEveryByteOfWhatIsThere) {
    testsupport::TempDataFolder folder;
    std::string large;
    for (int i = 0; i < (1 << 20) + 7; ++i) large += char(i * 31 % 251);
    for (const std::string& content : {large, std::string(), std::string("\0a\0", 3)}) {
        const auto file = folder.path() / "file.bin";
        { std::ofstream(file, std::ios::binary | std::ios::trunc) << content; }
        const auto read = engine::ReadWholeFile(file);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->size(), content.size());
        EXPECT_TRUE(*read == content);
    }
    EXPECT_FALSE(engine::ReadWholeFile(folder.path() / "missing"));

    // Longer than a first guess at its length: every library this program maps is listed.
    const auto maps = engine::ReadWholeFile("/proc/self/maps");
    ASSERT_TRUE(maps);
    EXPECT_NE(maps->find("libpng"), std::string::npos);
    EXPECT_EQ(maps->back(), '\n') << "read to its end, though it reports no length";
}

}  // namespace
