#pragma once
// Named render layers. A node's layer (GameObject::layer) picks which cameras draw it:
// a camera draws the nodes whose layer bit is set in its culling mask.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace engine::Layers {

inline constexpr int kDefault = 0;
inline constexpr int kUI = 5;
inline constexpr int kSpotlight = 8;   // tutorial highlights, drawn above the black panel
inline constexpr int kPickup = 9;      // the album carousel's covers
inline constexpr int kEffect = 10;     // particle effects of the special-effect camera

inline constexpr std::uint32_t kEverything = ~0u;

// -1 for a name that is not a layer.
int NameToLayer(std::string_view name);
std::string LayerToName(int layer);
std::uint32_t Mask(int layer);
std::uint32_t GetMask(std::initializer_list<std::string_view> names);

// Puts object and everything below it on layer.
void SetLayerRecursively(GameObject* object, int layer);

}  // namespace engine::Layers
