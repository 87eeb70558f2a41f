#pragma once
// The game's fonts: Noto Sans CJK from Debian's fonts-noto-cjk, one collection file
// per weight. Japanese and English text use the JP face, Chinese the SC or TC face,
// so the shared ideographs take each language's own glyph shapes.
#include <filesystem>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine::text {

enum class FontFace { Japanese, SimplifiedChinese, TraditionalChinese };
enum class FontStyle { Normal, Bold };

// Index of the face inside the .ttc collection (0 JP, 2 SC, 3 TC).
int CollectionIndex(FontFace face);
// The face for one of the platform's language numbers (22, 10, 40, 41; others JP).
FontFace FaceForLanguage(int languageNumber);
std::filesystem::path FontFile(FontStyle style);

namespace Fonts {
// The face texts use unless they ask for one: the face of the interface language when a
// language source is set (the application manager sets one), else the face last set.
FontFace CurrentFace();
void SetCurrentFace(FontFace face);
void SetLanguage(int languageNumber);
// A function answering the interface language's number, asked whenever a text is drawn.
using LanguageSource = int (*)();
void SetLanguageSource(LanguageSource source);

// The font at a pixel size, opened on first use and kept; null (with one log
// line) when the font file cannot be read.
TTF_Font* Get(FontFace face, FontStyle style, int pixelSize);
// Closes every open font (tests, shutdown).
void CloseAll();
}  // namespace Fonts

}  // namespace engine::text
