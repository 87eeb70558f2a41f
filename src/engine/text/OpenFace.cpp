#include "engine/text/OpenFace.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/Log.h"

namespace engine::text {

std::unique_ptr<OpenFace> OpenFace::Open(FontLocation location, std::shared_ptr<const MappedFile> file,
                                         std::string* error) {
    std::unique_ptr<OpenFace> face(new OpenFace(std::move(location), std::move(file)));
    const int size = face->location_.bitmapSize > 0 ? face->location_.bitmapSize : 32;
    TTF_Font* font = face->OpenAt(size, error);
    if (!font) return nullptr;
    face->slots_.push_back({font, size});
    return face;
}

OpenFace::~OpenFace() {
    for (const Slot& slot : slots_) TTF_CloseFont(slot.font);
}

TTF_Font* OpenFace::OpenAt(int pixelSize, std::string* error) const {
    SDL_RWops* stream = SDL_RWFromConstMem(file_->data(), static_cast<int>(file_->size()));
    TTF_Font* font = stream ? TTF_OpenFontIndexRW(stream, 1, pixelSize, location_.index) : nullptr;
    if (!font && error) *error = location_.file.string() + ": " + TTF_GetError();
    return font;
}

TTF_Font* OpenFace::At(int pixelSize) {
    if (location_.bitmapSize > 0) return slots_.front().font;
    const auto open = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.size == pixelSize; });
    if (open != slots_.end()) {
        std::rotate(slots_.begin(), open, open + 1);
        return slots_.front().font;
    }
    if (slots_.size() < kMaxObjects) {
        std::string error;
        if (TTF_Font* font = OpenAt(pixelSize, &error)) {
            slots_.insert(slots_.begin(), {font, pixelSize});
            return font;
        }
        Log::Warning("Could not open another font object: " + error);
    }
    // Resizing keeps the face's tables and drops only its glyph cache.
    std::rotate(slots_.begin(), slots_.end() - 1, slots_.end());
    if (TTF_SetFontSize(slots_.front().font, pixelSize) == 0) slots_.front().size = pixelSize;
    return slots_.front().font;
}

bool OpenFace::Has(char32_t c) { return TTF_GlyphIsProvided32(slots_.front().font, c) != 0; }

double OpenFace::Scale(int pixelSize) const {
    return location_.bitmapSize > 0 ? double(pixelSize) / double(location_.bitmapSize) : 1.0;
}

}  // namespace engine::text
