#include "engine/widgets/RawImage.h"

#include "engine/render/Renderer.h"

namespace engine {

void RawImage::SetNativeSize() {
    if (!texture) return;
    transform().sizeDelta = {texture->width() * uvRect.width, texture->height() * uvRect.height};
}

void RawImage::Draw(DrawContext& ctx) {
    if (!texture) return;
    Color tint = color;
    tint.a *= ctx.alpha;
    if (tint.a <= 0) return;
    const Rect r = ctx.rect;
    const Vec2 corners[4] = {ctx.world.TransformPoint({r.xMin(), r.yMin()}), ctx.world.TransformPoint({r.xMin(), r.yMax()}),
                             ctx.world.TransformPoint({r.xMax(), r.yMax()}), ctx.world.TransformPoint({r.xMax(), r.yMin()})};
    ctx.renderer.DrawQuad(corners, tint, texture.get(), uvRect);
}

}  // namespace engine
