// The component that fills a screen text from its key when its object starts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "support/EngineFixture.h"
#include "support/ScopedLanguage.h"
#include "tables/Tabula.h"
#include "tables/localize/LanguageColumn.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/localize/TabulaTextLocalize.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Key = Tabula::Languages::rowIds;
using Language = SystemManager::SupportLanguages;

// Stands in for the text widget.
class FakeText : public engine::Component, public engine::ITextTarget {
public:
    void SetText(const std::string& value) override {
        text = value;
        ++sets;
    }
    void SetCanvasEnabled(bool enabled) override { canvas.push_back(enabled); }

    std::string text = "(unset)";
    int sets = 0;
    std::vector<bool> canvas;
};

const std::string& TextOf(Key key, Language language) {
    return Tabula::LanguageColumn(Tabula::Languages::Instance().Rows[static_cast<int>(key)], language);
}

class TextLocalize : public testsupport::EngineTest {};

TEST_F(TextLocalize, StartFillsTheTextFromItsKey) {
    testsupport::ScopedLanguage english(Language::English);
    struct Case {
        std::string stringKey;
        Key key;
        std::string expected;
    };
    const Case cases[] = {
        {"", Key::Waiter, TextOf(Key::Waiter, Language::English)},
        {"", Key{}, TextOf(Key::Customers_Name_ID_1, Language::English)},
        {"Yen", Key::Waiter, TextOf(Key::Yen, Language::English)},
        // A name that is no key leaves the text empty and logs nothing; the value is no fallback.
        {"NoSuchKey", Key::Waiter, ""},
        {"yen", Key::Waiter, ""},
    };
    engine::LogCapture log;
    std::vector<FakeText*> texts;
    for (const auto& c : cases) {
        auto* object = engine::GameObject::Create("label");
        texts.push_back(object->AddComponent<FakeText>());
        if (c.stringKey.empty())
            object->AddComponent<TabulaTextLocalize>(c.key);
        else
            object->AddComponent<TabulaTextLocalize>(c.stringKey);
    }
    Step();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(texts[i]->text, cases[i].expected) << "case " << i;
        EXPECT_EQ(texts[i]->sets, 1) << "case " << i;
    }
    EXPECT_THAT(log.Lines(), IsEmpty());
    // The text is set once; later frames leave whatever else wrote there.
    texts[0]->text = "written by another component";
    Step(3);
    EXPECT_EQ(texts[0]->text, "written by another component");
}

TEST_F(TextLocalize, GetLocalizedTextReadsTheGivenLanguage) {
    auto* object = engine::GameObject::Create("label");
    object->AddComponent<FakeText>();
    auto* localize = object->AddComponent<TabulaTextLocalize>(Key::Yen);
    EXPECT_EQ(localize->GetLocalizedText(Language::ChineseTraditional), TextOf(Key::Yen, Language::ChineseTraditional));
    EXPECT_EQ(localize->GetLocalizedText(Language::Japanase), TextOf(Key::Yen, Language::Japanase));
    EXPECT_EQ(localize->GetLocalizedText(static_cast<Language>(42)), TextOf(Key::Yen, Language::English));
    EXPECT_EQ(&TabulaTextLocalize::Translate(Key::Close), &TabulaStringLocalize::GetLocalize(Key::Close));
}

TEST_F(TextLocalize, SetTextWithLanguageRedrawsItsCanvas) {
    auto* object = engine::GameObject::Create("label");
    auto* text = object->AddComponent<FakeText>();
    auto* localize = object->AddComponent<TabulaTextLocalize>(std::string("Retry"));
    Step();
    EXPECT_EQ(text->text, TextOf(Key::Retry, Language::Japanase));  // no manager: Japanese
    localize->SetTextWithLanguage(Language::ChineseSimplified);
    EXPECT_EQ(text->text, TextOf(Key::Retry, Language::ChineseSimplified));
    EXPECT_THAT(text->canvas, ElementsAre(false));
    Step();
    EXPECT_THAT(text->canvas, ElementsAre(false, true));
    Step(2);
    EXPECT_THAT(text->canvas, ElementsAre(false, true));
}

TEST_F(TextLocalize, WithoutAScreenTextNothingIsFilled) {
    engine::LogCapture log;
    auto* object = engine::GameObject::Create("bare");
    object->AddComponent<TabulaTextLocalize>(Key::Close);
    Step();
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
