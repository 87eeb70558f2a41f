#pragma once
// Text in one face, with every character the face lacks drawn by a fallback face: the text
// is cut into pieces by the face that draws them. A text the face has whole is one piece,
// measured and rendered exactly as the face alone draws it.
#include <SDL.h>

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/Fonts.h"

namespace engine::text {

struct FacePiece {
    std::size_t begin = 0, end = 0;   // bytes of the text
    OpenFace* face = nullptr;         // null: the text's own face
};

// Marks, joiners and selectors stay with the character before them; pictographs and
// characters asking for emoji presentation (U+FE0F) prefer a colour face.
std::vector<FacePiece> SplitByFace(FontFace face, FontStyle style, std::string_view text);

// Width of a line of text at a pixel size.
int MeasureText(FontFace face, FontStyle style, int size, std::string_view text);

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct TextPicture {
    Surface coverage;   // white, the glyphs' coverage as alpha, tinted when drawn
    Surface colour;     // glyphs with colours of their own (emoji), drawn as they are; often none
};

// One line of text, as high as the face's line at that size; empty when nothing can be drawn.
TextPicture RenderText(FontFace face, FontStyle style, int size, std::string_view text);

}  // namespace engine::text
