#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/Log.h"
#include "engine/loop/FrameHooks.h"
#include "engine/loop/Time.h"
#include "engine/render/NodeSpace.h"
#include "engine/render/Renderer.h"
#include "engine/render/RecentPictures.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

std::vector<WeakRef<SkeletonAnimation>>& Enabled() {
    static std::vector<WeakRef<SkeletonAnimation>> figures;
    return figures;
}

// Frame pictures, read when first drawn and decoded once they can be seen (not under the
// closed curtain), kept while in use and among the recent pictures; a missing one is
// reported once and stays empty.
std::shared_ptr<Texture> Frame(const std::filesystem::path& file) {
    static std::map<std::filesystem::path, std::weak_ptr<Texture>> frames;
    static std::set<std::filesystem::path> missing;
    std::shared_ptr<Texture> texture = frames[file].lock();
    if (!texture && !missing.count(file)) {
        std::string error;
        texture = Texture::LoadFileWhenShown(file, &error);
        if (!texture) {
            Log::Error("Animation frame not readable: " + file.string() + " (" + error + ")");
            missing.insert(file);
        }
        frames[file] = texture;
    }
    RecentPictures::Touch(texture);
    return texture;
}

void EnsureStepHook() {
    static bool added = false;
    if (added) return;
    added = true;
    FrameHooks::SetNamed("animation", FramePhase::Animate, [] { SkeletonAnimation::StepAll(Time::deltaTime()); });
}

}  // namespace

SkeletonAnimation::SkeletonAnimation() : state_(std::make_unique<anim::AnimationState>(nullptr)) { raycastTarget = false; }

std::shared_ptr<const anim::SkeletonData> SkeletonAnimation::LoadData(const std::filesystem::path& folderOrFile) {
    static std::map<std::filesystem::path, std::shared_ptr<const anim::SkeletonData>> loaded;
    const auto file = folderOrFile.extension() == ".json" ? folderOrFile : folderOrFile / "skeleton.json";
    if (auto it = loaded.find(file); it != loaded.end()) return it->second;
    auto data = anim::SkeletonData::Load(file);
    if (data) loaded.emplace(file, data);
    return data;
}

bool SkeletonAnimation::Load(const std::filesystem::path& folderOrFile) {
    auto data = LoadData(folderOrFile);
    if (!data) return false;
    SetData(std::move(data));
    return true;
}

void SkeletonAnimation::SetData(std::shared_ptr<const anim::SkeletonData> data) {
    const float timeScale = state_->timeScale;
    data_ = std::move(data);
    state_ = std::make_unique<anim::AnimationState>(data_);
    state_->timeScale = timeScale;
}

void SkeletonAnimation::CopyPoseFrom(const SkeletonAnimation& other) {
    data_ = other.data_;
    auto copy = std::make_unique<anim::AnimationState>(data_);
    copy->CopyTracksFrom(*other.state_);
    state_ = std::move(copy);
}

Rect SkeletonAnimation::FigureRect() const {
    if (!data_) return {};
    return {-data_->pivotX * data_->width, -data_->pivotY * data_->height, data_->width, data_->height};
}

void SkeletonAnimation::Draw(DrawContext& ctx) {
    if (!data_) return;
    const auto frame = state_->CurrentFrame();
    if (!frame) return;
    shown_ = Frame(data_->folder / frame->clip->frames[frame->index]);
    const Texture* picture = shown_.get();
    if (!picture) return;
    Color tint = color;
    tint.a *= ctx.alpha;
    if (tint.a <= 0) return;
    const Rect r = FigureRect();
    // Screen-sized figures (the curtain) go in tiles: the software rasterizer's textured
    // triangles overflow its fixed-point steps when one spans most of the screen.
    constexpr float kTile = 480;
    const int columns = std::max(1, int(std::ceil(r.width / kTile)));
    const int rows = std::max(1, int(std::ceil(r.height / kTile)));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const float u0 = float(column) / float(columns), u1 = float(column + 1) / float(columns);
            const float v0 = float(row) / float(rows), v1 = float(row + 1) / float(rows);
            // Texture rows count from the top, the figure's y from the bottom.
            const float x0 = r.xMin() + r.width * u0, x1 = r.xMin() + r.width * u1;
            const float y0 = r.yMax() - r.height * v1, y1 = r.yMax() - r.height * v0;
            const Vec2 corners[4] = {ctx.world.TransformPoint({x0, y0}), ctx.world.TransformPoint({x0, y1}),
                                     ctx.world.TransformPoint({x1, y1}), ctx.world.TransformPoint({x1, y0})};
            ctx.renderer.DrawQuad(corners, tint, picture, {u0, v0, u1 - u0, v1 - v0});
        }
    }
}

bool SkeletonAnimation::Raycast(Vec2 worldPoint, const NodeSpace& space) const {
    const auto inverse = space.world().Inverse();
    return inverse && FigureRect().Contains(inverse->TransformPoint(worldPoint));
}

void SkeletonAnimation::StepAll(float delta) {
    // Handlers may enable, disable or destroy figures while the others step.
    const auto figures = Enabled();
    for (const auto& ref : figures)
        if (SkeletonAnimation* figure = ref.Get(); figure && figure->isActiveAndEnabled()) figure->state_->Update(delta);
}

void SkeletonAnimation::OnEnable() {
    EnsureStepHook();
    Enabled().emplace_back(this);
}

void SkeletonAnimation::OnDisable() {
    std::erase_if(Enabled(), [this](const auto& ref) { return !ref || ref.Get() == this; });
}

}  // namespace engine
