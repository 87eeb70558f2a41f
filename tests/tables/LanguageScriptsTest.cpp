// No language column holds another column's script: a text pasted into the wrong column
// shows the player a language they did not choose. Only checks that cannot misfire on good
// text: kana belong to Japanese alone, English holds no Han characters either, and for a
// short list of characters whose Simplified and Traditional forms differ, neither Chinese
// column holds the other's form, nor Japanese a Simplified form it never writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Utf8.h"
#include "tables/Tabula.h"

namespace {

enum Column { Japanese, English, Simplified, Traditional };
const char* const kColumnNames[4] = {"Japanase", "English", "Simplifiedcharacters", "TraditionalChinese"};

// Letters of the Hiragana and Katakana scripts. The middle dot, the long-vowel mark and
// the voicing marks sit in the same blocks but are shared punctuation, so they are left out.
bool IsKana(char32_t c) {
    return (c >= 0x3041 && c <= 0x3096) || (c >= 0x309D && c <= 0x309F) || (c >= 0x30A1 && c <= 0x30FA) ||
           (c >= 0x30FD && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF6F) ||
           (c >= 0xFF71 && c <= 0xFF9D);
}

// CJK ideographs: the unified block, extension A and the compatibility block.
bool IsHan(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF);
}

struct Forms {
    const char* simplified;
    const char* traditional;
    bool japaneseWritesSimplified;  // the Japanese form is the Simplified one
};

// Each pair maps one to one, and neither form stands for another word in the other
// script (so no 后/後, 台/臺, 里/裡, 干/乾).
const Forms kForms[] = {
    {"这", "這", false}, {"个", "個", false}, {"们", "們", false}, {"说", "說", false}, {"钻", "鑽", false},
    {"级", "級", false}, {"买", "買", false}, {"为", "為", false}, {"时", "時", false}, {"来", "來", true},
    {"会", "會", true},  {"对", "對", false}, {"开", "開", false}, {"请", "請", false}, {"还", "還", false},
    {"进", "進", false}, {"货", "貨", false}, {"话", "話", false}, {"点", "點", true},  {"长", "長", false},
    {"谢", "謝", false}, {"数", "數", true},  {"装", "裝", true},
};

const std::string& Text(const Tabula::LanguagesRow& row, int column) {
    const std::string* texts[4] = {&row._Japanase, &row._English, &row._Simplifiedcharacters, &row._TraditionalChinese};
    return *texts[column];
}

template <class Check>
void ForEveryText(Check check) {
    const auto& table = Tabula::Languages::Instance();
    for (std::size_t i = 0; i < table.Rows.size(); ++i)
        for (int column = 0; column < 4; ++column) check(table.rowNames[i], column, Text(table.Rows[i], column));
}

TEST(LanguageScripts, TheScriptTestsTellTheCharactersApart) {
    const struct {
        const char* text;
        bool kana, han;
    } cases[] = {
        {"あ", true, false}, {"ア", true, false}, {"ｱ", true, false},  {"ヴ", true, false},
        {"・", false, false}, {"ー", false, false}, {"゛", false, false}, {"「", false, false},
        {"漢", false, true},  {"个", false, true},  {"Aoveth", false, false}, {"２", false, false},
    };
    for (const auto& c : cases) {
        const char32_t code = engine::utf8::Decode(c.text).front();
        EXPECT_EQ(IsKana(code), c.kana) << c.text;
        EXPECT_EQ(IsHan(code), c.han) << c.text;
    }
}

TEST(LanguageScripts, KanaOnlyInJapaneseAndNoHanInEnglish) {
    ForEveryText([](const std::string& key, int column, const std::string& text) {
        for (const char32_t c : engine::utf8::Decode(text)) {
            if (column != Japanese) {
                EXPECT_FALSE(IsKana(c)) << key << " " << kColumnNames[column] << ": " << text;
            }
            if (column == English) {
                EXPECT_FALSE(IsHan(c)) << key << " English: " << text;
            }
        }
    });
}

TEST(LanguageScripts, SimplifiedAndTraditionalFormsStayInTheirColumns) {
    for (const auto& forms : kForms) {
        SCOPED_TRACE(std::string(forms.simplified) + "/" + forms.traditional);
        bool simplifiedSeen = false, traditionalSeen = false;
        ForEveryText([&](const std::string& key, int column, const std::string& text) {
            const bool simplified = text.find(forms.simplified) != std::string::npos;
            const bool traditional = text.find(forms.traditional) != std::string::npos;
            if (column == Simplified) {
                simplifiedSeen |= simplified;
                EXPECT_FALSE(traditional) << key << ": " << text;
            }
            if (column == Traditional) {
                traditionalSeen |= traditional;
                EXPECT_FALSE(simplified) << key << ": " << text;
            }
            if (column == Japanese && !forms.japaneseWritesSimplified) {
                EXPECT_FALSE(simplified) << key << " Japanese: " << text;
            }
        });
        // A pair its own column never uses would check nothing.
        EXPECT_TRUE(simplifiedSeen);
        EXPECT_TRUE(traditionalSeen);
    }
}

}  // namespace
