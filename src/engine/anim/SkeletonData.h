#pragma once
// A character's animations as frame-by-frame pictures, read from a small JSON file
// (skeleton.json) beside its frames:
//
//   {
//     "name": "heroine",
//     "size": [640, 960],              // drawn size in reference units (width, height)
//     "pivot": [0.5, 0.0],             // optional; the point placed on the node (0..1, y up), default centre
//     "animations": {
//       "wait": { "duration": 1.2, "frames": ["wait_0.png", "wait_1.png"] },
//       "talk": { "duration": 0.6, "frames": ["talk_0.png", "talk_1.png", "talk_2.png"] }
//     }
//   }
//
// Each animation lasts `duration` seconds (above 0) and shows its frames one after the
// other, each for an equal share; frame paths are relative to the file's folder.
// A template named "Customers/<art>" is the folder Resources/Customers/<art>/ holding
// skeleton.json.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::anim {

struct AnimationClip {
    std::string name;
    float duration = 0;
    std::vector<std::string> frames;   // paths relative to SkeletonData::folder

    // The frame shown at a time into the clip (clamped to the clip).
    std::size_t FrameAt(float time) const;
};

struct SkeletonData {
    std::string name;
    float width = 0;
    float height = 0;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    std::map<std::string, AnimationClip, std::less<>> animations;
    std::filesystem::path folder;

    const AnimationClip* Find(std::string_view animation) const;

    // Reads a description; a broken one gives nothing and one log line naming the fault.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view json, const std::filesystem::path& folder,
                                                     const std::string& source);
    static std::shared_ptr<const SkeletonData> Load(const std::filesystem::path& file);
};

}  // namespace engine::anim
