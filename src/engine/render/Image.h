#pragma once
// A node's picture: its sprite stretched over the rectangle and tinted by color, or, with
// no sprite, the rectangle filled with color. Alpha multiplies with enclosing CanvasGroups.
#include <memory>

#include "engine/render/Graphic.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Clone.h"
#include "engine/widgets/FillGeometry.h"

namespace engine {

class Image : public Graphic, public Cloneable<Image> {
public:
    std::shared_ptr<Sprite> sprite;
    // Fit the sprite inside the rectangle keeping its aspect ratio (centred).
    bool preserveAspect = false;

    // Filled images show only fillAmount (0..1, larger shows full) of the picture: cut
    // along one axis or as a pie slice (meters). See widgets/FillGeometry.h for the origins.
    enum class Type { Simple, Filled };
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;

    // Sizes the rectangle to the sprite's pixel size (1 pixel = 1 reference unit).
    void SetNativeSize();
    void Draw(DrawContext& ctx) override;

    static constexpr auto CloneMembers() {
        return std::tuple{clone::Base<Graphic>(),          clone::Copy(&Image::sprite),
                          clone::Copy(&Image::preserveAspect), clone::Copy(&Image::type),
                          clone::Copy(&Image::fillMethod),  clone::Copy(&Image::fillAmount),
                          clone::Copy(&Image::fillOrigin),  clone::Copy(&Image::fillClockwise)};
    }

protected:
    // The part of the local rectangle r the picture covers (preserveAspect applied).
    Rect DrawRect(const Rect& r) const;
    void DrawFilled(DrawContext& ctx, const Rect& r, Color tint);
};

}  // namespace engine
