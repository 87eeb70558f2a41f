#pragma once
// A picture straight from a texture (downloaded banners and icons), stretched over the
// node's rectangle, tinted by color; uvRect picks the part of the texture (0..1, top-left
// origin). Without a texture it draws nothing, so an empty banner stays invisible.
#include <memory>

#include "engine/render/Graphic.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Clone.h"

namespace engine {

class RawImage : public Graphic, public Cloneable<RawImage> {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void SetNativeSize();
    void Draw(DrawContext& ctx) override;

    static constexpr auto CloneMembers() {
        return std::tuple{clone::Base<Graphic>(), clone::Copy(&RawImage::texture), clone::Copy(&RawImage::uvRect)};
    }
};

}  // namespace engine
