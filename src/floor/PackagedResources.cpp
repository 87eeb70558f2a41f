#include "floor/PackagedResources.h"

#include "core/bundles/Utility.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/loop/Time.h"

namespace shopfloor {

bool ResourceRequest::isDone() const { return engine::Time::frameCount() >= readyFrame_; }

std::filesystem::path PackagedResources::Folder() { return AssetBundles::Utility::ContentFolder() / "Resources"; }

std::shared_ptr<ResourceRequest> PackagedResources::LoadAsync(const std::string& path) {
    // Descriptions are read once per run and shared, so asking again costs nothing.
    auto data = engine::SkeletonAnimation::LoadData(Folder() / path);
    return std::make_shared<ResourceRequest>(std::move(data), engine::Time::frameCount() + 1);
}

}  // namespace shopfloor
