#pragma once
// One installed face opened through SDL_ttf over its mapped file. Every font object holds
// FreeType's and HarfBuzz's own copy of the face's tables (megabytes for a CJK face), so
// the sizes share a few of them: the least recently used one is set to a size not open.
#include <memory>
#include <vector>

#include "engine/MappedFile.h"
#include "engine/text/FontCatalog.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine::text {

class OpenFace {
public:
    // Null (with the reason in error) when SDL_ttf cannot read the face.
    static std::unique_ptr<OpenFace> Open(FontLocation location, std::shared_ptr<const MappedFile> file,
                                          std::string* error);
    ~OpenFace();
    OpenFace(const OpenFace&) = delete;
    OpenFace& operator=(const OpenFace&) = delete;

    // The face at a pixel size, valid until the next call; a bitmap face is always at its
    // own size (see Scale).
    TTF_Font* At(int pixelSize);
    bool Has(char32_t c);
    // How much a picture drawn by At(pixelSize) is scaled to be pixelSize high: 1 but for
    // bitmap faces.
    double Scale(int pixelSize) const;
    const FontLocation& location() const { return location_; }
    // Font objects open now (at most kMaxObjects).
    std::size_t objects() const { return slots_.size(); }

    static constexpr std::size_t kMaxObjects = 2;

private:
    OpenFace(FontLocation location, std::shared_ptr<const MappedFile> file)
        : location_(std::move(location)), file_(std::move(file)) {}
    TTF_Font* OpenAt(int pixelSize, std::string* error) const;

    struct Slot {
        TTF_Font* font;
        int size;
    };
    FontLocation location_;
    std::shared_ptr<const MappedFile> file_;
    std::vector<Slot> slots_;   // most recently used first
};

}  // namespace engine::text
