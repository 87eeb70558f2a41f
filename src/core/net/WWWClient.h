#pragma once
// One web request run as a routine on a host component, with an optional time-out tested
// once per frame on the frame clock, ending in exactly one of OnDone (success), OnFail
// (an error text: transport failure, HTTP status 400 or above, a refused address) or
// OnDisposed (time-out or Dispose). When the host is destroyed the transfer ends and no
// callback runs. A client is used once.
//
//   WWWKit::WWWClient client(host, engine::WebAddress::FromDocument(url));
//   client.Timeout(120);
//   client.OnDone([](const auto& response) { Use(response->text()); });
//   client.Request();
//
// Addresses read from a downloaded document may only be https; an address from the
// build's settings may also be http or file. The address says which it is.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace WWWKit {

class WWWClient {
public:
    using FinishedDelegate = std::function<void(const std::shared_ptr<engine::WebRequest>& response)>;
    using DisposedDelegate = std::function<void()>;

    WWWClient(engine::Component* host, engine::WebAddress address);

    // Names compare ignoring letter case.
    const engine::HeaderMap& Headers() const;
    void Headers(engine::HeaderMap headers);
    float Timeout() const;
    void Timeout(float seconds);  // 0 or less: no time-out
    void OnDone(FinishedDelegate callback);
    void OnFail(FinishedDelegate callback);
    void OnDisposed(DisposedDelegate callback);

    // Each header name once (in any letter case): a second value for a name is ignored.
    // A value with a line break makes the request fail (OnFail) instead of being sent.
    void AddHeader(const std::string& headerName, const std::string& value);
    void AddData(const std::string& fieldName, const std::string& value);
    void AddBinaryData(const std::string& fieldName, const std::string& contents);
    void AddBinaryData(const std::string& fieldName, const std::string& contents, const std::string& fileName);
    void AddBinaryData(const std::string& fieldName, const std::string& contents, const std::string& fileName,
                       const std::string& mimeType);

    // Starts the request routine on the host; later calls do nothing.
    void Request();
    // Aborts a started request; its ending is then OnDisposed. Before Request: nothing.
    void Dispose();

    // The running request (null before Request), for callers that watch it.
    std::shared_ptr<engine::WebRequest> PlatformRequest() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

// A response's body as a picture; null (and the reason in *error) unless it is a PNG, JPEG
// or GIF within the limits of engine/render/OutsidePicture.h.
std::shared_ptr<engine::Texture> TextureOf(const engine::WebRequest& response, std::string* error = nullptr);

}  // namespace WWWKit
