#pragma once
// Fetching one bundle file: either plainly (the manifest bundle, never cached) or through
// the bundle cache, keyed by the SHA-256 the manifest gives. A cached bundle is not
// fetched again. A fetched file whose SHA-256 differs from the manifest's ends with an
// error and is neither cached nor read; one that is not a readable bundle ends without
// an error but yields no bundle.
#include <memory>
#include <string>

#include "core/bundles/store/AssetBundle.h"
#include "core/net/transfer/WebRequest.h"

namespace engine {

class BundleDownload {
public:
    static std::shared_ptr<BundleDownload> Plain(std::string name, std::string url);
    static std::shared_ptr<BundleDownload> FromCacheOrDownload(std::string name, std::string url, std::string sha256);

    const std::string& url() const { return url_; }
    bool isDone() const;
    // "" while running, on success and for a file that is no bundle.
    const std::string& error() const;
    float progress() const;
    // The bundle once done without error; null for a file that is not a readable bundle.
    std::shared_ptr<AssetBundle> assetBundle() const;

    // Seconds without a byte after which a fetch gives up (real time); 0 for never.
    static void SetStallLimit(long seconds);
    static long StallLimit();

private:
    BundleDownload(std::string name, std::string url, std::string sha256);
    void Start();
    void Settle() const;

    std::string name_;
    std::string url_;
    std::string sha256_;  // "" for a plain fetch
    std::shared_ptr<WebRequest> request_;
    mutable bool settled_ = false;
    mutable std::string error_;
    mutable std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace engine
