#pragma once
// The floor drawn headless and compared with tests/goldens/, once per language: the
// fixture's Shot names the golden after the screen and the language.
#include <string>

#include "floor/FloorFixture.h"
#include "support/GoldenImage.h"

namespace floortest {

struct ScreenCase {
    SystemManager::SupportLanguages language;
    const char* suffix;
};

class FloorScreenTest : public FloorTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    FloorScreenTest() : FloorTest(true) {}
    void Shot(const std::string& name) {
        auto pixels = runtime->ReadPixels();
        ASSERT_TRUE(pixels);
        EXPECT_TRUE(testsupport::MatchesGolden(*pixels, name + "_" + GetParam().suffix));
    }
};

inline auto JapaneseAndEnglish() {
    return ::testing::Values(ScreenCase{SystemManager::SupportLanguages::Japanase, "ja"},
                             ScreenCase{SystemManager::SupportLanguages::English, "en"});
}

inline std::string SuffixName(const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.suffix; }

}  // namespace floortest
