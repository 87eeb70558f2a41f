#pragma once
// The game's fonts: Noto Sans CJK from Debian's fonts-noto-cjk, found through fontconfig by
// family and language. Japanese and English text use the JP face, Chinese the SC or TC
// face, so the shared ideographs take each language's own glyph shapes. A glyph a face
// lacks comes from a fallback face fontconfig names (FaceRuns). Faces are opened when first
// used, over their mapped files.
#include <optional>
#include <string_view>

#include "engine/text/FontCatalog.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine::text {

class OpenFace;

enum class FontFace { Japanese, SimplifiedChinese, TraditionalChinese };
enum class FontStyle { Normal, Bold };

// The face for one of the platform's language numbers (22, 10, 40, 41; others JP).
FontFace FaceForLanguage(int languageNumber);
// The face for a language tag as pages give it ("ja", "en-US", "zh-TW", "zh-Hans"); none
// for other languages.
std::optional<FontFace> FaceForLanguageTag(std::string_view tag);
// What fontconfig is asked for a face.
FontRequest RequestFor(FontFace face, FontStyle style);

struct FaceMetrics {
    int ascent = 0;
    int descent = 0;    // below the baseline, positive
    int height = 0;
    int lineSkip = 0;
};

namespace Fonts {
// The face texts use unless they ask for one: the face of the interface language when a
// language source is set (the application manager sets one), else the face last set.
FontFace CurrentFace();
void SetCurrentFace(FontFace face);
void SetLanguage(int languageNumber);
// A function answering the interface language's number, asked whenever a text is drawn.
using LanguageSource = int (*)();
void SetLanguageSource(LanguageSource source);

// The face, opened on first use and kept; null (with one log line) when no font can be read.
OpenFace* Primary(FontFace face, FontStyle style);
// The face at a pixel size, valid until the next call here (sizes share font objects).
TTF_Font* Get(FontFace face, FontStyle style, int pixelSize);
// The metrics at a size, kept, so that asking never resizes a font object.
FaceMetrics Metrics(FontFace face, FontStyle style, int pixelSize);
// The face that draws a character the face lacks; null when no installed face has it.
// preferColour: a colour (emoji) face first.
OpenFace* FallbackFor(FontFace face, FontStyle style, char32_t c, bool preferColour);
// Closes every open font (tests, shutdown).
void CloseAll();
}  // namespace Fonts

}  // namespace engine::text
