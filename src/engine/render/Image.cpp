#include "engine/render/Image.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Image::SetNativeSize() {
    if (!sprite) return;
    transform().sizeDelta = sprite->size();
}

Rect Image::DrawRect(const Rect& r) const {
    if (!preserveAspect || !sprite || sprite->rect.width <= 0.0f || sprite->rect.height <= 0.0f) return r;
    const float spriteAspect = sprite->rect.width / sprite->rect.height;
    if (r.height <= 0.0f) return r;
    if (r.width / r.height > spriteAspect) {
        const float w = r.height * spriteAspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    const float h = r.width / spriteAspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

void Image::Draw(DrawContext& ctx) {
    Color tint = color;
    tint.a *= ctx.alpha;
    if (tint.a <= 0.0f) return;
    const Rect r = DrawRect(ctx.rect);
    if (type == Type::Filled) {
        DrawFilled(ctx, r, tint);
        return;
    }
    const Vec2 corners[4] = {ctx.world.TransformPoint({r.xMin(), r.yMin()}), ctx.world.TransformPoint({r.xMin(), r.yMax()}),
                             ctx.world.TransformPoint({r.xMax(), r.yMax()}), ctx.world.TransformPoint({r.xMax(), r.yMin()})};
    if (sprite && sprite->texture) ctx.renderer.DrawQuad(corners, tint, sprite->texture.get(), sprite->uv());
    else ctx.renderer.DrawQuad(corners, tint);
}

void Image::DrawFilled(DrawContext& ctx, const Rect& r, Color tint) {
    const Rect uv = sprite && sprite->texture ? sprite->uv() : Rect{0, 0, 1, 1};
    FillMesh mesh = BuildFill(r, uv, tint, fillMethod, fillOrigin, fillClockwise, fillAmount);
    if (mesh.indices.empty()) return;
    for (Vertex& v : mesh.vertices) v.position = ctx.world.TransformPoint(v.position);
    ctx.renderer.DrawTriangles(mesh.vertices, mesh.indices, sprite ? sprite->texture.get() : nullptr);
}

}  // namespace engine
