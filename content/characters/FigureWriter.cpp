#include "characters/FigureWriter.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace content {

FigureWriter::FigureWriter(std::string folder, double width, double height, double pivotX, double pivotY)
    : folder_(std::move(folder)), width_(width), height_(height), pivotX_(pivotX), pivotY_(pivotY) {}

const std::string& FigureWriter::Frame(std::string fileName, std::string png) {
    for (const auto& [name, bytes] : frames_)
        if (name == fileName) throw std::runtime_error("frame written twice: " + folder_ + "/" + fileName);
    frames_.emplace_back(std::move(fileName), std::move(png));
    return frames_.back().first;
}

void FigureWriter::Animation(std::string name, double duration, std::vector<std::string> frameNames) {
    if (frameNames.empty() || !(duration > 0)) throw std::runtime_error("animation without frames or length: " + name);
    clips_.push_back({std::move(name), duration, std::move(frameNames)});
}

std::string FigureWriter::Description() const {
    nlohmann::ordered_json json;
    json["name"] = folder_.substr(folder_.find_last_of('/') + 1);
    json["size"] = {width_, height_};
    json["pivot"] = {pivotX_, pivotY_};
    auto& animations = json["animations"] = nlohmann::ordered_json::object();
    for (const auto& clip : clips_) animations[clip.name] = {{"duration", clip.duration}, {"frames", clip.frames}};
    return json.dump(2) + "\n";
}

void FigureWriter::Write(GeneratorContext& context) const {
    for (const auto& clip : clips_)
        for (const auto& frame : clip.frames) {
            bool known = false;
            for (const auto& [name, bytes] : frames_) known |= name == frame;
            if (!known) throw std::runtime_error("animation " + clip.name + " names a missing frame " + frame);
        }
    for (const auto& [name, bytes] : frames_) context.Resource(folder_ + "/" + name, bytes);
    context.Resource(folder_ + "/skeleton.json", Description());
}

}  // namespace content
