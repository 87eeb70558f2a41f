#pragma once
// Draws every frame a second time, in full, every command as recorded, and tells where
// the frame on show differs from it: skipping hidden drawing and redrawing only what
// changed must not change a pixel.
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "engine/loop/Runtime.h"
#include "engine/render/FrameCache.h"
#include "engine/render/PixmanRenderer.h"
#include "engine/render/Renderer.h"

namespace testsupport {

class FrameWitness {
public:
    // The witness has the runtime's surface, band and all.
    explicit FrameWitness(engine::Runtime& runtime)
        : runtime_(runtime), witness_(engine::CreateSoftwareRenderer(runtime.options().surface)) {
        runtime_.frameCache().SetWitness(witness_.get());
    }
    ~FrameWitness() { runtime_.frameCache().SetWitness(nullptr); }
    FrameWitness(const FrameWitness&) = delete;
    FrameWitness& operator=(const FrameWitness&) = delete;

    // "" when the target holds exactly the witness's pixels; else how many differ, and the first.
    std::string Difference() const {
        if (SameBits()) return "";
        const auto shown = runtime_.renderer()->ReadPixels();
        const auto full = witness_->ReadPixels();
        if (!shown || !full) return "no frame to compare";
        if (shown->width != full->width || shown->height != full->height) return "the frames differ in size";
        std::size_t differing = 0, first = 0;
        for (std::size_t i = 0; i < shown->rgba.size(); i += 4)
            if (shown->rgba[i] != full->rgba[i] || shown->rgba[i + 1] != full->rgba[i + 1] ||
                shown->rgba[i + 2] != full->rgba[i + 2] || shown->rgba[i + 3] != full->rgba[i + 3])
                if (differing++ == 0) first = i / 4;
        if (differing == 0) return "";
        std::ostringstream text;
        text << differing << " pixels differ from the frame drawn in full, the first at (" << first % std::size_t(shown->width)
             << ", " << first / std::size_t(shown->width) << ") from the top left";
        return text.str();
    }

private:
    // The two surfaces' own pixels, compared as they are (quick enough for every frame).
    bool SameBits() const {
        const auto* a = dynamic_cast<const engine::detail::PixmanRenderer*>(runtime_.renderer());
        const auto* b = dynamic_cast<const engine::detail::PixmanRenderer*>(witness_.get());
        if (!a || !b || a->width() != b->width() || a->height() != b->height()) return false;
        const std::size_t bytes = std::size_t(pixman_image_get_stride(a->target())) * std::size_t(a->height());
        return std::memcmp(pixman_image_get_data(a->target()), pixman_image_get_data(b->target()), bytes) == 0;
    }

    engine::Runtime& runtime_;
    std::unique_ptr<engine::Renderer> witness_;
};

}  // namespace testsupport
