#pragma once
// Figures packaged with the game ("Customers/" + art name, "Characters/Heroine"), read
// from the content folder's Resources. A load is asynchronous: its request is done from
// the next frame on, never inside the call.
//
//   auto request = shopfloor::PackagedResources::LoadAsync("Customers/Aosaki");
//   co_await request;   // then request->asset() (null when the figure is missing)
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace shopfloor {

class ResourceRequest {
public:
    ResourceRequest(std::shared_ptr<const engine::anim::SkeletonData> asset, std::int64_t readyFrame)
        : asset_(std::move(asset)), readyFrame_(readyFrame) {}
    bool isDone() const;
    const std::shared_ptr<const engine::anim::SkeletonData>& asset() const { return asset_; }

private:
    std::shared_ptr<const engine::anim::SkeletonData> asset_;
    std::int64_t readyFrame_;
};

struct PackagedResources {
    static std::filesystem::path Folder();
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);
};

}  // namespace shopfloor
