// The manager hands its interface language down: the texts of the language table and the
// font face of every text follow it, so Chinese screens take the Chinese glyph forms.
#include <gtest/gtest.h>

#include "core/SystemManager.h"
#include "engine/text/Fonts.h"
#include "support/ScopedLanguage.h"
#include "tables/localize/InterfaceLanguage.h"
#include "tables/localize/TabulaStringLocalize.h"

namespace {

using Language = SystemManager::SupportLanguages;
using engine::text::FontFace;

TEST(LowerLayers, TheFaceAndTheTextsFollowTheInterfaceLanguage) {
    struct Case {
        Language language;
        FontFace face;
        const char* yes;
    };
    const Case cases[] = {
        {Language::Japanase, FontFace::Japanese, "はい"},
        {Language::English, FontFace::Japanese, "Yes."},
        {Language::ChineseSimplified, FontFace::SimplifiedChinese, "确定"},
        {Language::ChineseTraditional, FontFace::TraditionalChinese, "確定"},
    };
    for (const Case& c : cases) {
        testsupport::ScopedLanguage scoped(c.language);
        EXPECT_EQ(engine::text::Fonts::CurrentFace(), c.face) << int(c.language);
        EXPECT_EQ(Tabula::Localization::CurrentLanguage(), c.language);
        EXPECT_EQ(TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::Yes), c.yes);
    }
}

}  // namespace
