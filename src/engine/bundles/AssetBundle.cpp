#include "engine/bundles/AssetBundle.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/render/RecentPictures.h"

namespace engine {

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string name, std::string bytes, std::string* error) {
    auto archive = BundleArchive::Parse(std::move(bytes), error);
    if (!archive) return nullptr;
    return std::shared_ptr<AssetBundle>(new AssetBundle(std::move(name), std::move(*archive)));
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& entry : archive_.Entries()) names.push_back(entry.name);
    return names;
}

std::shared_ptr<const void> AssetBundle::Load(std::string_view assetName, AssetType type) const {
    const auto* entry = archive_.Find(assetName);
    if (!entry) return nullptr;
    const std::string_view bytes = archive_.Bytes(*entry);
    switch (type) {
        case AssetType::Sprite:
        case AssetType::Texture: {
            if (entry->kind != AssetKind::Texture) return nullptr;
            auto cached = std::find_if(textures_.begin(), textures_.end(), [&](const auto& e) { return e.first == entry; });
            std::shared_ptr<Texture> texture = cached != textures_.end() ? cached->second.lock() : nullptr;
            if (!texture) {
                std::string error;
                // Decoded when first drawn: a screen may hold pictures it never shows.
                texture = Texture::LoadMemoryWhenShown({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()},
                                                       &error);
                if (!texture) {
                    Log::Warning("Asset " + entry->name + " of bundle " + name_ + " is not a readable picture: " + error);
                    return nullptr;
                }
                texture->name = entry->name;
                if (cached != textures_.end()) cached->second = texture;
                else textures_.emplace_back(entry, texture);
            }
            RecentPictures::Touch(texture);
            if (type == AssetType::Texture) return texture;
            return Sprite::Create(texture);
        }
        case AssetType::AudioClip: {
            if (entry->kind != AssetKind::Audio) return nullptr;
            std::string clipName = entry->name;
            if (const auto dot = clipName.rfind('.'); dot != std::string::npos && dot > 0) clipName.resize(dot);
            return std::make_shared<const AudioClip>(AudioClip{clipName, std::string(bytes)});
        }
        case AssetType::Manifest: {
            if (entry->kind != AssetKind::Manifest) return nullptr;
            std::string error;
            auto manifest = AssetBundleManifest::Parse(bytes, &error);
            if (!manifest) {
                Log::Warning("The manifest in bundle " + name_ + " cannot be read: " + error);
                return nullptr;
            }
            return std::make_shared<const AssetBundleManifest>(std::move(*manifest));
        }
    }
    return nullptr;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view assetName, AssetType type) const {
    return std::make_shared<AssetBundleRequest>(type, Load(assetName, type));
}

std::vector<std::shared_ptr<const AudioClip>> AssetBundle::LoadAllAudioClips() const {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (const auto& entry : archive_.Entries())
        if (entry.kind == AssetKind::Audio) clips.push_back(LoadAsset<AudioClip>(entry.name));
    return clips;
}

}  // namespace engine
