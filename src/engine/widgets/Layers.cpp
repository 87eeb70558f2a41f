#include "engine/widgets/Layers.h"

#include <array>
#include <utility>

#include "engine/scene/GameObject.h"

namespace engine::Layers {
namespace {
constexpr std::array<std::pair<int, std::string_view>, 6> kNames{{
    {kDefault, "Default"},
    {kUI, "UI"},
    {kSpotlight, "Spotlight"},
    {kPickup, "Pickup"},
    {kEffect, "Effect"},
    {2, "Ignore Raycast"},
}};
}

int NameToLayer(std::string_view name) {
    for (const auto& [layer, text] : kNames)
        if (text == name) return layer;
    return -1;
}

std::string LayerToName(int layer) {
    for (const auto& [number, text] : kNames)
        if (number == layer) return std::string(text);
    return "";
}

std::uint32_t Mask(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

std::uint32_t GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (auto name : names) mask |= Mask(NameToLayer(name));
    return mask;
}

void SetLayerRecursively(GameObject* object, int layer) {
    if (!object) return;
    object->SetLayer(layer);
    for (GameObject* child : object->children()) SetLayerRecursively(child, layer);
}

}  // namespace engine::Layers
