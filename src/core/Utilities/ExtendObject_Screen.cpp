// The two row helpers that work on screen objects: downloaded pictures and layer changes.
#include "core/Utilities/ExtendObject.h"

#include "core/net/WWWClient.h"
#include "engine/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Layers.h"
#include "engine/widgets/RawImage.h"

namespace Utilities {
namespace {

constexpr float kPictureTimeout = 120.0f;

// Runs the download on the element's own object; show() puts the picture in place while
// the element still exists.
template <class Element, class Show>
void Download(Element* element, const engine::WebAddress& address, VoidDelegate completion, Show show) {
    if (!element) return;
    const std::string url = address.url();
    WWWKit::WWWClient client(element, address);
    client.Timeout(kPictureTimeout);
    client.OnDone([target = engine::WeakRef<Element>(element), url, completion = std::move(completion),
                   show](const std::shared_ptr<engine::WebRequest>& response) {
        std::string error;
        auto texture = WWWKit::TextureOf(*response, &error);
        if (!texture) {
            engine::Log::Warning("Picture from " + url + " is not readable: " + error);
            return;
        }
        if (Element* live = target.Get()) show(*live, std::move(texture));
        if (completion) completion();
    });
    client.OnFail([url](const std::shared_ptr<engine::WebRequest>& response) {
        engine::Log::Warning("Picture from " + url + " is not loaded: " + (response ? response->error() : "no answer"));
    });
    client.Request();
}

}  // namespace

// A bare address is one a downloaded document names.
void ExtendObject::LoadingTexture(engine::Image* image, const std::string& url, VoidDelegate completion) {
    LoadingTexture(image, engine::WebAddress::FromDocument(url), std::move(completion));
}

void ExtendObject::LoadingTexture(engine::RawImage* image, const std::string& url, VoidDelegate completion) {
    LoadingTexture(image, engine::WebAddress::FromDocument(url), std::move(completion));
}

void ExtendObject::LoadingTexture(engine::Image* image, const engine::WebAddress& address, VoidDelegate completion) {
    Download(image, address, std::move(completion), [](engine::Image& target, std::shared_ptr<engine::Texture> texture) {
        target.sprite = engine::Sprite::Create(std::move(texture));
    });
}

void ExtendObject::LoadingTexture(engine::RawImage* image, const engine::WebAddress& address, VoidDelegate completion) {
    Download(image, address, std::move(completion), [](engine::RawImage& target, std::shared_ptr<engine::Texture> texture) {
        target.texture = std::move(texture);
    });
}

void ExtendObject::ChangeLayer(engine::GameObject* object, const std::string& layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    if (layer < 0) {
        engine::Log::Error("ChangeLayer: there is no render layer named " + layerName);
        return;
    }
    engine::Layers::SetLayerRecursively(object, layer);
}

}  // namespace Utilities
