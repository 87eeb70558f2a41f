#pragma once
// The installed fonts as fontconfig knows them: where a family's face lives, and which
// installed face has a character another face lacks.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::text {

struct FontLocation {
    std::filesystem::path file;
    int index = 0;            // of the face inside a collection file
    std::string family;
    bool colour = false;      // glyphs carry their own colours (emoji)
    int bitmapSize = 0;       // not 0: the face has only pictures of this pixel size

    bool SameFace(const FontLocation& other) const { return file == other.file && index == other.index; }
};

struct FontRequest {
    std::string family;
    std::string language;   // fontconfig's form: "ja", "zh-cn", "zh-tw"
    bool bold = false;
};

namespace FontCatalog {

// The installed face fontconfig matches best; its family may differ from the one asked for
// when that one is missing. Nullopt when fontconfig has no font at all.
std::optional<FontLocation> Find(const FontRequest& request);

// The face fontconfig ranks first, after `primary`, among those that have the character;
// with preferColour a colour (emoji) face that has it comes first. Nullopt when none has it.
std::optional<FontLocation> FallbackFor(const FontRequest& request, const FontLocation& primary, char32_t c,
                                        bool preferColour);

// Frees fontconfig's lists (tests, shutdown).
void Release();

}  // namespace FontCatalog
}  // namespace engine::text
