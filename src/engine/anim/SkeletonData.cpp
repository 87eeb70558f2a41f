#include "engine/anim/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/AtomicFile.h"
#include "engine/Log.h"

namespace engine::anim {

std::size_t AnimationClip::FrameAt(float time) const {
    if (frames.empty() || duration <= 0 || !(time > 0)) return 0;
    const auto index = static_cast<std::size_t>(time / duration * static_cast<float>(frames.size()));
    return std::min(index, frames.size() - 1);
}

const AnimationClip* SkeletonData::Find(std::string_view animation) const {
    auto it = animations.find(animation);
    return it == animations.end() ? nullptr : &it->second;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, const std::filesystem::path& folder,
                                                        const std::string& source) {
    const auto fail = [&](const std::string& why) {
        Log::Error("Bad character description " + source + ": " + why);
        return nullptr;
    };
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return fail("not a JSON object");
    auto data = std::make_shared<SkeletonData>();
    data->folder = folder;
    data->name = json.value("name", std::string());
    const auto pair = [&](const char* key, float& first, float& second) {
        if (!json.contains(key)) return true;
        const auto& value = json[key];
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return false;
        first = value[0].get<float>();
        second = value[1].get<float>();
        return std::isfinite(first) && std::isfinite(second);
    };
    if (!json.contains("size") || !pair("size", data->width, data->height) || data->width <= 0 || data->height <= 0)
        return fail("\"size\" must be two positive numbers");
    if (!pair("pivot", data->pivotX, data->pivotY)) return fail("\"pivot\" must be two numbers");
    if (!json.contains("animations") || !json["animations"].is_object() || json["animations"].empty())
        return fail("\"animations\" must name at least one animation");
    for (const auto& [name, value] : json["animations"].items()) {
        if (!value.is_object()) return fail("animation " + name + " is not an object");
        AnimationClip clip;
        clip.name = name;
        if (!value.contains("duration") || !value["duration"].is_number()) return fail("animation " + name + " has no duration");
        clip.duration = value["duration"].get<float>();
        if (!(clip.duration > 0) || !std::isfinite(clip.duration)) return fail("animation " + name + " must last longer than 0 s");
        if (!value.contains("frames") || !value["frames"].is_array() || value["frames"].empty())
            return fail("animation " + name + " has no frames");
        for (const auto& frame : value["frames"]) {
            if (!frame.is_string()) return fail("animation " + name + " has a frame that is not a file name");
            const std::filesystem::path path = frame.get<std::string>();
            // Frames live beside the description, never elsewhere on the machine.
            if (path.empty() || path.is_absolute() ||
                std::any_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; }))
                return fail("frame \"" + path.string() + "\" must be a path inside the character's folder");
            clip.frames.push_back(path.generic_string());
        }
        data->animations.emplace(name, std::move(clip));
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::filesystem::path& file) {
    const auto text = ReadWholeFile(file);
    if (!text) {
        Log::Error("Character description not found: " + file.string());
        return nullptr;
    }
    return Parse(*text, file.parent_path(), file.string());
}

}  // namespace engine::anim
