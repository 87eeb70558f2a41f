#pragma once
// The asset names the game asks for, formed the way its screens form them.
#include <cstdio>
#include <string>

namespace content::names {

inline std::string Numbered(const char* prefix, int id) { return prefix + std::to_string(id) + ".png"; }
inline std::string ProductSprite(int productId) { return Numbered("ID_", productId); }
inline std::string ProductShadowSprite(int productId) { return "ID_" + std::to_string(productId) + "_Shadow.png"; }
inline std::string SofaSprite(int shopId) { return Numbered("ID_", shopId); }
inline std::string ShopSprite(int shopId) { return Numbered("id_", shopId); }
inline std::string ItemSprite(int itemId) { return Numbered("id_", itemId); }
inline std::string IllustSprite(int illustId) { return Numbered("ID_", illustId); }
// Stickers are named with at least two digits: 07.png.
inline std::string StampSprite(int sticker) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d.png", sticker);
    return text;
}
inline std::string CustomerSprite(const std::string& artName) { return artName + ".png"; }

}  // namespace content::names
