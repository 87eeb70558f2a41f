/*
 * Records a frame's drawing, compares it with the previous frame's and repaints only the pixels
 * that may differ. Draw runs the scene against a Recorder that fills current_; MakePlan then works
 * out which pixels each command touches and which draws are hidden, Damage compares that plan with
 * the last one, and Replay sends the needed commands to the real target. At the end of Draw the
 * recordings change places, and previousPlan_ has to keep describing previous_. A scene that asks
 * for the SDL renderer or for pixels ends the recording, and the rest of that frame goes straight
 * to the target.
 */
#include "engine/render/FrameCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/render/Texture.h"

namespace engine {

bool FrameCache::Recording::SameAs(const Recording& other) const {
    if (!(background == other.background) || commands != other.commands || indices != other.indices ||
        vertices.size() != other.vertices.size())
        return false;
    // The sizes were found equal above, so indexing the other recording stays in range.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& a = vertices[i];
        const Vertex& b = other.vertices[i];
        if (!(a.position == b.position) || !(a.color == b.color) || !(a.uv == b.uv)) return false;
    }
    return true;
}

// Clearing a vector keeps its capacity, so recordings that are swapped from frame to frame reuse
// their memory.
void FrameCache::Recording::Clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
    background = {};
}

// Collects the frame's draw commands instead of drawing them. Quads stay quads, so the
// target keeps its fast path for upright ones.
class FrameCache::Recorder final : public Renderer {
public:
    // The view is copied from the target so that ClipsAway can answer without drawing anything.
    Recorder(FrameCache& cache, Renderer& target) : cache_(cache), target_(target) { view_ = target.view(); }

    int width() const override { return target_.width(); }
    int height() const override { return target_.height(); }
    // Frame calls from the scene do nothing, because the cache begins the target's frame itself,
    // in Draw or in PassThrough.
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    // Pixels can be read only once they are drawn, so this ends the recording.
    std::optional<PixelBuffer> ReadPixels() override { return PassThrough().ReadPixels(); }

    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture) override {
        if (passThrough_) return target_.DrawTriangles(vertices, indices, texture);
        if (vertices.empty() || indices.empty()) return;
        auto& r = cache_.current_;
        // Textured has to run before the vertices and indices are appended, since it takes the
        // current array sizes as the command's first positions. The indices stay relative to this
        // draw's own vertices; Replay passes a span that starts there.
        Command command = Textured(Command::Kind::Triangles, texture);
        command.indexCount = static_cast<std::uint32_t>(indices.size());
        command.vertexCount = static_cast<std::uint32_t>(vertices.size());
        r.vertices.insert(r.vertices.end(), vertices.begin(), vertices.end());
        r.indices.insert(r.indices.end(), indices.begin(), indices.end());
        r.commands.push_back(command);
    }
    void DrawQuad(const Vec2 (&corners)[4], Color color, const Texture* texture, Rect uv) override {
        if (passThrough_) return target_.DrawQuad(corners, color, texture, uv);
        auto& r = cache_.current_;
        Command command = Textured(Command::Kind::Quad, texture);
        command.vertexCount = 4;
        command.color = color;
        command.rect = uv;
        // Only the positions go into the vertices. The one colour and the uv rectangle are kept in
        // the command, where rect means uv for a quad and the clip for PushClip.
        for (const Vec2& corner : corners) r.vertices.push_back({corner, {}, {}});
        r.commands.push_back(command);
    }
    void PushClip(Rect rect) override {
        // The clip stack is kept up after the switch to direct drawing too, because ClipsAway
        // still reads it. It holds intersections, while the command and the target get the
        // rectangle as given.
        clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
        if (passThrough_) return target_.PushClip(rect);
        Command command;
        command.kind = Command::Kind::PushClip;
        command.rect = rect;
        cache_.current_.commands.push_back(command);
    }
    void PopClip() override {
        if (!clips_.empty()) clips_.pop_back();
        if (passThrough_) return target_.PopClip();
        Command command;
        command.kind = Command::Kind::PopClip;
        cache_.current_.commands.push_back(command);
    }
    bool ClipsAway(Rect bounds) const override {
        const Rect screen = view_;
        const Rect visible = clips_.empty() ? screen : Intersect(clips_.back(), screen);
        // Bounds that only touch the visible edge count as away: with x visible from 0 to 100, a
        // box starting at 100 is clipped.
        return bounds.xMax() <= visible.xMin() || bounds.xMin() >= visible.xMax() || bounds.yMax() <= visible.yMin() ||
               bounds.yMin() >= visible.yMax();
    }
    // The interface makes this call const, yet handing out the SDL renderer has to end the
    // recording, which changes the Recorder.
    SDL_Renderer* sdl() const override { return const_cast<Recorder*>(this)->PassThrough().sdl(); }
    SDL_Window* window() const override { return target_.window(); }

    bool passedThrough() const { return passThrough_; }

private:
    static Rect Intersect(Rect a, Rect b) {
        const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
        const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
        // Rectangles that do not meet get a size of zero rather than a negative one: 0..10 and
        // 20..30 give x 20, width 0.
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }

    Command Textured(Command::Kind kind, const Texture* texture) const {
        const auto& r = cache_.current_;
        Command command;
        command.kind = kind;
        command.texture = texture;
        // The id and version identify the picture in later comparisons, so a texture whose version
        // has changed counts as a different draw even at the same address. No texture is recorded
        // as 0 and 0.
        command.textureId = texture ? texture->id() : 0;
        command.textureVersion = texture ? texture->version() : 0;
        command.firstVertex = static_cast<std::uint32_t>(r.vertices.size());
        command.firstIndex = static_cast<std::uint32_t>(r.indices.size());
        return command;
    }

    // Someone draws on their own: draw what came before now, and everything after directly.
    Renderer& PassThrough() {
        // Happens once a frame. The replay includes the clip commands recorded so far, so the
        // clips still open in the scene are pushed on the target before direct drawing goes on. No
        // plan is given, so everything recorded is drawn.
        if (!passThrough_) {
            target_.BeginFrame(cache_.current_.background);
            Replay(target_, cache_.current_, nullptr, nullptr);
            passThrough_ = true;
        }
        return target_;
    }

    FrameCache& cache_;
    Renderer& target_;
    bool passThrough_ = false;
    std::vector<Rect> clips_;
};

namespace {

// Depends on the order of the values mixed in. Different draws may still share a key, so equal
// keys only permit a match and SameDraw checks the contents.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdull;
}
// Takes the bit pattern, not the number. 0.0 and -0.0 are equal as floats but differ here, which
// at worst costs a needless redraw.
std::uint64_t Bits(float v) {
    std::uint32_t b;
    std::memcpy(&b, &v, 4);
    return b;
}
std::uint64_t Mix(std::uint64_t h, Vec2 v) { return Mix(h, Bits(v.x) << 32 | Bits(v.y)); }
std::uint64_t Mix(std::uint64_t h, Color c) { return Mix(Mix(h, Bits(c.r) << 32 | Bits(c.g)), Bits(c.b) << 32 | Bits(c.a)); }
std::uint64_t Mix(std::uint64_t h, const PixelBox& b) {
    // Going through 32 bits first keeps a negative coordinate from spreading its sign bits over
    // the other half of the word.
    return Mix(Mix(h, std::uint64_t(std::uint32_t(b.x0)) << 32 | std::uint32_t(b.y0)),
               std::uint64_t(std::uint32_t(b.x1)) << 32 | std::uint32_t(b.y1));
}

// A function cannot return a bare array, so the four corners travel in a struct.
struct Corners {
    Vec2 at[4];
};

}  // namespace

// Fills one entry per command, in two passes: forwards for the clip, the touched box and the key,
// then backwards for what is hidden. Draw calls it only for a target whose KnowsReach is true.
void FrameCache::MakePlan(const Renderer& target, const Recording& recording, Plan& plan) {
    const std::size_t n = recording.commands.size();
    plan.touched.assign(n, PixelBox{});
    plan.clip.assign(n, PixelBox{});
    plan.keys.assign(n, 0);
    plan.shown.assign(n, 0);
    plan.valid = true;
    const auto cornersOf = [&](const Command& c) {
        const Vertex* v = recording.vertices.data() + c.firstVertex;
        return Corners{{v[0].position, v[1].position, v[2].position, v[3].position}};
    };
    // The bottom entry is the whole target and is never popped, so clips.back() is valid even
    // after unmatched pops.
    std::vector<PixelBox> clips{target.pixelBounds()};
    for (std::size_t i = 0; i < n; ++i) {
        const Command& c = recording.commands[i];
        switch (c.kind) {
            // This continue moves on to the next command, so clip commands keep an empty box, a
            // zero key and shown at 0. Their effect is carried by the clip stored with each draw.
            case Command::Kind::PushClip: clips.push_back(target.ClipReach(c.rect, clips.back())); continue;
            case Command::Kind::PopClip:
                if (clips.size() > 1) clips.pop_back();
                continue;
            case Command::Kind::Triangles: {
                const auto vertices = std::span<const Vertex>(recording.vertices.data() + c.firstVertex, c.vertexCount);
                const auto indices = std::span<const int>(recording.indices.data() + c.firstIndex, c.indexCount);
                plan.touched[i] = target.TrianglesReach(vertices, indices, clips.back()).touched;
                break;
            }
            case Command::Kind::Quad:
                plan.touched[i] = target.QuadTouched(cornersOf(c).at, c.color, clips.back());
                break;
        }
        plan.clip[i] = clips.back();
        std::uint64_t key = Mix(Mix(std::uint64_t(c.kind), c.textureId), c.textureVersion);
        key = Mix(Mix(Mix(key, c.color), Vec2{c.rect.x, c.rect.y}), Vec2{c.rect.width, c.rect.height});
        // The clip is part of the key because the same draw under another clip shows different
        // pixels.
        key = Mix(key, plan.clip[i]);
        for (std::uint32_t k = c.firstVertex; k < c.firstVertex + c.vertexCount; ++k) {
            const Vertex& vertex = recording.vertices[k];
            key = Mix(Mix(Mix(key, vertex.position), vertex.color), vertex.uv);
        }
        for (std::uint32_t k = c.firstIndex; k < c.firstIndex + c.indexCount; ++k) key = Mix(key, std::uint64_t(recording.indices[k]));
        plan.keys[i] = key;
    }
    // From the top down: a draw whose every pixel later opaque drawing covers never shows;
    // one that it covers in part draws only the rest (what it drew below would be painted
    // over anyway). Only a picture that shows is asked which of its pixels are opaque, so
    // one hidden throughout is never decoded.
    plan.partOf.assign(n, -1);
    plan.parts.clear();
    PixelRegion cover;
    // A draw is tested before its own opaque pixels join cover, so cover holds only what is
    // painted later.
    for (std::size_t i = n; i-- > 0;) {
        if (plan.touched[i].empty()) continue;
        if (cover.Overlaps(plan.touched[i])) {
            PixelRegion part(plan.touched[i]);
            part.Subtract(cover);
            if (part.empty()) {
                plan.touched[i] = {};
                continue;
            }
            // The box shrinks to what is left, while the exact region goes to parts. A box
            // spanning x 0..100 whose left 60 columns are covered keeps 60..100; if only a corner
            // is covered the box stays the same, and the part alone leaves the corner out.
            plan.touched[i] = part.extents();
            plan.partOf[i] = int(plan.parts.size());
            plan.parts.push_back(std::move(part));
        }
        plan.shown[i] = 1;
        const Command& c = recording.commands[i];
        // Triangles never add to cover, so they can be hidden but hide nothing themselves.
        if (c.kind == Command::Kind::Quad)
            cover.Add(target.QuadReach(cornersOf(c).at, c.color, c.texture, c.rect, plan.clip[i]).opaque);
    }
}

bool FrameCache::SameDraw(const Recording& a, const Plan& pa, std::size_t i, const Recording& b, const Plan& pb,
                          std::size_t j) {
    // The key turns away most differing draws cheaply; everything it was made from is compared
    // below, since keys can collide.
    if (pa.keys[i] != pb.keys[j]) return false;
    const Command& x = a.commands[i];
    const Command& y = b.commands[j];
    if (x.kind != y.kind || x.textureId != y.textureId || x.textureVersion != y.textureVersion || !(x.color == y.color) ||
        !(x.rect == y.rect) || x.vertexCount != y.vertexCount || x.indexCount != y.indexCount || !(pa.clip[i] == pb.clip[j]))
        return false;
    // Vertices are compared relative to each command's start. One quad added earlier in the frame
    // moves every later start by 4 without changing those draws.
    for (std::uint32_t k = 0; k < x.vertexCount; ++k) {
        const Vertex& u = a.vertices[x.firstVertex + k];
        const Vertex& v = b.vertices[y.firstVertex + k];
        if (!(u.position == v.position) || !(u.color == v.color) || !(u.uv == v.uv)) return false;
    }
    return std::equal(a.indices.begin() + x.firstIndex, a.indices.begin() + x.firstIndex + x.indexCount,
                      b.indices.begin() + y.firstIndex);
}

// Returns the pixels that may differ between two frames, taking the touched boxes of draws without
// a partner in the other frame. With A B C before and A X C now, A and C pair up and the damage is
// the boxes of B and X.
PixelRegion FrameCache::Damage(const Recording& before, const Plan& planBefore, const Recording& now, const Plan& planNow) {
    // These list the visible commands by index. A draw that was hidden and now shows is in the
    // second list only, so it counts as new.
    std::vector<std::size_t> a, b;
    for (std::size_t i = 0; i < planBefore.shown.size(); ++i)
        if (planBefore.shown[i]) a.push_back(i);
    for (std::size_t j = 0; j < planNow.shown.size(); ++j)
        if (planNow.shown[j]) b.push_back(j);
    const auto same = [&](std::size_t i, std::size_t j) { return SameDraw(before, planBefore, a[i], now, planNow, b[j]); };
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && same(head, head)) ++head;
    // The tail may not reach back into the head: for A A against A, the head takes one draw and
    // nothing is left for the tail to match.
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && same(a.size() - 1 - tail, b.size() - 1 - tail)) ++tail;
    const std::size_t na = a.size() - head - tail, nb = b.size() - head - tail;
    std::vector<std::uint8_t> keptA(na, 0), keptB(nb, 0);
    // The longest run of draws both frames share in order, over what lies between the
    // shared head and tail; past a size, all of that is taken as changed.
    constexpr std::size_t kMostCells = std::size_t(1) << 20;
    if (na > 0 && nb > 0 && (na + 1) * (nb + 1) <= kMostCells) {
        const std::size_t w = nb + 1;
        // Cell (i, j) holds the longest shared run from there to the ends. The extra row and
        // column of zeros keep i + 1 and j + 1 in range. The cell limit holds the shorter side to
        // 1023 draws, so a count fits in 16 bits.
        std::vector<std::uint16_t> lcs((na + 1) * w, 0);
        for (std::size_t i = na; i-- > 0;)
            for (std::size_t j = nb; j-- > 0;)
                lcs[i * w + j] = same(head + i, head + j) ? std::uint16_t(lcs[(i + 1) * w + j + 1] + 1)
                                                          : std::max(lcs[(i + 1) * w + j], lcs[i * w + j + 1]);
        // Walks forward through the table, keeping matched pairs and otherwise dropping the draw
        // whose loss leaves the longer run. If A B becomes B A, B is kept and A is damaged in both
        // frames, which repaints any overlap in the new order.
        for (std::size_t i = 0, j = 0; i < na && j < nb;) {
            if (same(head + i, head + j)) {
                keptA[i++] = keptB[j++] = 1;
            } else if (lcs[(i + 1) * w + j] >= lcs[i * w + j + 1]) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    PixelRegion damage;
    // The old boxes are needed as well as the new ones, because what a vanished or moved draw
    // leaves behind has to be painted over.
    for (std::size_t i = 0; i < na; ++i)
        if (!keptA[i]) damage.Add(planBefore.touched[a[head + i]]);
    for (std::size_t j = 0; j < nb; ++j)
        if (!keptB[j]) damage.Add(planNow.touched[b[head + j]]);
    return damage;
}

// Returns false when the target already shows this frame and was left alone, true when something
// was drawn. The scene callback runs either way.
bool FrameCache::Draw(Renderer& target, Color clearColor, const std::function<void(Renderer&)>& drawScene) {
    current_.Clear();
    current_.background = clearColor;
    Recorder recorder(*this, target);
    drawScene(recorder);
    bool drew = true;
    // The target's pixels can be built on only if it is the one drawn last and has begun no other
    // frame since.
    const bool holding = holding_ == &target && heldFrame_ == target.beganFrames();
    const std::int64_t screen = target.pixelBounds().area();
    if (recorder.passedThrough()) {
        // The recording lacks what was drawn directly, so it does not describe the target's
        // pixels. Forgetting the target forces a full redraw next time.
        holding_ = nullptr;
        previousPlan_.valid = false;
        ++drawn_;
        drawnPixels_ += std::uint64_t(screen);
    } else if (holding && current_.SameAs(previous_)) {
        drew = false;
        ++reused_;
    } else {
        plan_.valid = false;
        if (target.KnowsReach()) MakePlan(target, current_, plan_);
        std::optional<PixelRegion> damage;
        // A new background colour can change pixels that no draw touches, so it rules out a
        // partial redraw.
        if (plan_.valid && previousPlan_.valid && holding && current_.background == previous_.background) {
            damage = Damage(previous_, previousPlan_, current_, plan_);
            // Past a point, one box or the whole screen is cheaper than many small ones.
            if (damage->boxCount() > 32) damage = PixelRegion(damage->extents());
            // Above three quarters of the screen everything is redrawn: on 1000 x 1000 pixels,
            // damage of 750000 still goes in part, 750001 does not.
            if (damage->area() * 4 > screen * 3) damage.reset();
        }
        // The recordings can differ and still show the same, for example when only a hidden draw
        // changed.
        if (damage && damage->empty()) {
            drew = false;
            ++reused_;
        } else {
            if (damage) target.BeginFrameWithin(clearColor, *damage);
            else target.BeginFrame(clearColor);
            Replay(target, current_, plan_.valid ? &plan_ : nullptr, damage ? &*damage : nullptr);
            holding_ = &target;
            // Read after the frame has begun, so the count matches next time unless another frame
            // was begun in between.
            heldFrame_ = target.beganFrames();
            ++drawn_;
            if (damage) ++partly_;
            drawnPixels_ += std::uint64_t(damage ? damage->area() : screen);
        }
        // Needed even if nothing was drawn, because this recording is about to become previous_
        // and its plan must go with it.
        std::swap(previousPlan_, plan_);
    }
    // The witness gets every recorded frame in full, without plan or damage, even when the target
    // was left alone. This has to come before the texture pointers are cleared.
    if (witness_ && !recorder.passedThrough()) {
        witness_->BeginFrame(clearColor);
        Replay(*witness_, current_, nullptr, nullptr);
        witness_->EndFrame();
    }
    lastDraws_ = lastHidden_ = 0;
    for (std::size_t i = 0; i < current_.commands.size(); ++i) {
        const auto kind = current_.commands[i].kind;
        if (kind != Command::Kind::Triangles && kind != Command::Kind::Quad) continue;
        ++lastDraws_;
        // After the swap previousPlan_ describes the current commands, so the same index fits
        // both.
        if (previousPlan_.valid && i < previousPlan_.shown.size() && !previousPlan_.shown[i]) ++lastHidden_;
    }
    // The recording outlives the frame, and its textures may not. Later comparisons go by id and
    // version, and previous_ is never replayed.
    for (auto& command : current_.commands) command.texture = nullptr;
    std::swap(previous_, current_);
    return drew;
}

// Without a plan every command is sent; without a region nothing is left out for lying outside the
// damage.
void FrameCache::Replay(Renderer& target, const Recording& recording, const Plan* plan, const PixelRegion* within) {
    PixelRegion held;
    for (std::size_t i = 0; i < recording.commands.size(); ++i) {
        const Command& c = recording.commands[i];
        const bool draw = c.kind == Command::Kind::Triangles || c.kind == Command::Kind::Quad;
        // Clip commands are never skipped, so each draw that remains meets the same clip stack as
        // in the scene.
        if (draw && plan && (!plan->shown[i] || (within && !within->Overlaps(plan->touched[i])))) continue;
        const int part = draw && plan ? plan->partOf[i] : -1;
        if (part >= 0) {
            held = plan->parts[std::size_t(part)];
            // The limit set for this draw takes the place of the frame's, so the damage has to be
            // cut into it here.
            if (within) held.Intersect(*within);
            target.HoldTo(&held);
        }
        switch (c.kind) {
            case Command::Kind::Triangles:
                target.DrawTriangles(std::span<const Vertex>(recording.vertices.data() + c.firstVertex, c.vertexCount),
                                     std::span<const int>(recording.indices.data() + c.firstIndex, c.indexCount), c.texture);
                break;
            case Command::Kind::Quad: {
                const Vertex* v = recording.vertices.data() + c.firstVertex;
                const Vec2 corners[4] = {v[0].position, v[1].position, v[2].position, v[3].position};
                target.DrawQuad(corners, c.color, c.texture, c.rect);
                break;
            }
            case Command::Kind::PushClip: target.PushClip(c.rect); break;
            case Command::Kind::PopClip: target.PopClip(); break;
        }
        // Puts the frame's own limit back, or none for a full redraw, so the next draw is not held
        // to this one's part.
        if (part >= 0) target.HoldTo(within);
    }
}

}  // namespace engine
