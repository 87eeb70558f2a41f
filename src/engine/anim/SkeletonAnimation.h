#pragma once
// The animated figure on a node: the frames of its character description (see
// SkeletonData.h), played by its AnimationState and stepped every frame with the
// scaled frame time after LateUpdate. The figure stands with its pivot on the node's
// pivot and has its own size; with no animation on any track it draws nothing.
//
//   auto* curtain = node->AddComponent<engine::SkeletonAnimation>();
//   curtain->Load(contentFolder / "Resources/Characters/Curtain");
//   curtain->state().SetAnimation(0, "out", false);
//   curtain->state().AddCompleteHandler([](auto&, int track, int) { ... });
#include <filesystem>
#include <memory>

#include "engine/anim/AnimationState.h"
#include "engine/render/Graphic.h"
#include "engine/widgets/Clone.h"

namespace engine {

class Texture;

class SkeletonAnimation : public Graphic, public Cloneable<SkeletonAnimation> {
public:
    SkeletonAnimation();

    // Reads skeleton.json from a character folder (or the given file); descriptions are
    // read once per run and shared. False, with a log line, when it cannot be read.
    bool Load(const std::filesystem::path& folderOrFile);
    void SetData(std::shared_ptr<const anim::SkeletonData> data);
    bool HasData() const { return data_ != nullptr; }
    const anim::SkeletonData* data() const { return data_.get(); }

    anim::AnimationState& state() { return *state_; }

    void Draw(DrawContext& ctx) override;
    using Graphic::Raycast;
    bool Raycast(Vec2 worldPoint, const NodeSpace& space) const override;
    // The figure's rectangle in the node's local space.
    Rect FigureRect() const;

    // Same character, tracks and time scale as other (completion handlers stay behind).
    void CopyPoseFrom(const SkeletonAnimation& other);

    static std::shared_ptr<const anim::SkeletonData> LoadData(const std::filesystem::path& folderOrFile);
    // Advances every enabled figure (the frame loop's animation step).
    static void StepAll(float delta);

    static constexpr auto CloneMembers() {
        return std::tuple{clone::Base<Graphic>(),
                          clone::Custom(&SkeletonAnimation::CopyPoseFrom, &SkeletonAnimation::data_, &SkeletonAnimation::state_),
                          clone::Skip(&SkeletonAnimation::shown_)};  // the copy holds the picture it draws itself
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const anim::SkeletonData> data_;
    std::unique_ptr<anim::AnimationState> state_;
    std::shared_ptr<Texture> shown_;   // the frame picture drawn last, held while it shows
};

}  // namespace engine
