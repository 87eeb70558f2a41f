#pragma once
// A loaded content bundle: named assets read from one bundle file. Pictures become
// sprites, sounds audio clips (their WAV bytes, for the sound player to decode), and the
// manifest bundle's one asset the manifest. Asset names are looked up ignoring case.
//
//   bundle->LoadAsset<engine::Sprite>("ID_3.png");        // now
//   auto request = bundle->LoadAssetAsync<engine::Sprite>("ID_3.png");
//   co_await request;  request->GetAsset<engine::Sprite>();
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/BundleArchive.h"
#include "engine/render/Texture.h"

namespace engine {

// A sound asset: its clip name (the asset name without ".wav") and its WAV bytes.
struct AudioClip {
    std::string name;
    std::string bytes;
};

enum class AssetType { Sprite, Texture, AudioClip, Manifest };

template <class T>
constexpr AssetType AssetTypeOf();
template <>
constexpr AssetType AssetTypeOf<Sprite>() { return AssetType::Sprite; }
template <>
constexpr AssetType AssetTypeOf<Texture>() { return AssetType::Texture; }
template <>
constexpr AssetType AssetTypeOf<AudioClip>() { return AssetType::AudioClip; }
template <>
constexpr AssetType AssetTypeOf<AssetBundleManifest>() { return AssetType::Manifest; }

// An asset load: done when it is handed out (a bundle is already in memory); asset() is
// null when the bundle has no asset of that name and type.
class AssetBundleRequest {
public:
    AssetBundleRequest(AssetType type, std::shared_ptr<const void> asset) : type_(type), asset_(std::move(asset)) {}
    bool isDone() const { return true; }
    template <class T>
    std::shared_ptr<const T> GetAsset() const {
        if (type_ != AssetTypeOf<T>()) return nullptr;
        return std::static_pointer_cast<const T>(asset_);
    }

private:
    AssetType type_;
    std::shared_ptr<const void> asset_;
};

class AssetBundle {
public:
    // nullptr and *error set when the bytes are not a readable bundle.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string name, std::string bytes, std::string* error = nullptr);

    const std::string& name() const { return name_; }
    bool Contains(std::string_view assetName) const { return archive_.Find(assetName) != nullptr; }
    std::vector<std::string> GetAllAssetNames() const;

    // Null when there is no such asset, it is of another kind, or it cannot be decoded.
    std::shared_ptr<const void> Load(std::string_view assetName, AssetType type) const;
    template <class T>
    std::shared_ptr<const T> LoadAsset(std::string_view assetName) const {
        return std::static_pointer_cast<const T>(Load(assetName, AssetTypeOf<T>()));
    }
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view assetName, AssetType type) const;
    template <class T>
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view assetName) const {
        return LoadAssetAsync(assetName, AssetTypeOf<T>());
    }
    // Every sound of the bundle, in asset order.
    std::vector<std::shared_ptr<const AudioClip>> LoadAllAudioClips() const;

private:
    AssetBundle(std::string name, BundleArchive archive) : name_(std::move(name)), archive_(std::move(archive)) {}

    std::string name_;
    BundleArchive archive_;
    // Decoded pictures, so a screen asking again while another still shows one (or it is
    // among the recent pictures, engine/render/RecentPictures.h) does not decode it again.
    mutable std::vector<std::pair<const BundleArchive::Entry*, std::weak_ptr<Texture>>> textures_;
};

}  // namespace engine
