#pragma once
// Fetching one bundle file: either plainly (the manifest bundle, never cached) or through
// the bundle cache, keyed by the SHA-256 the manifest gives. A cached bundle is not
// fetched again. A fetch of a listed bundle may bring at most the size its manifest entry
// gives; a longer body ends the transfer with an error. A fetched file whose SHA-256
// differs from the manifest's ends with an error and is neither cached nor read; one that
// is not a readable bundle ends without an error but yields no bundle.
//
// Checking, reading and caching the bytes is the costly part and runs only in Settle, which
// the owner calls for one download at a time, so bundles arriving together do not all
// weigh on one frame.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/bundles/AssetBundle.h"
#include "engine/net/WebRequest.h"

namespace engine {

class BundleDownload {
public:
    static std::shared_ptr<BundleDownload> Plain(std::string name, WebAddress address);
    static std::shared_ptr<BundleDownload> FromCacheOrDownload(std::string name, WebAddress address, std::string sha256,
                                                               std::uint64_t size);

    const std::string& url() const { return address_.url(); }
    // Settled, or the transfer failed (which needs no settling).
    bool isDone() const;
    // The bytes are here (fetched, or found in the cache) and wait for Settle.
    bool needsSettling() const;
    // Checks the bytes against the hash, reads the bundle and caches it; for a cache entry,
    // reads and checks it, and fetches the bundle when the entry turns out damaged.
    void Settle();
    // "" while running, on success and for a file that is no bundle.
    const std::string& error() const;
    float progress() const;
    // The bundle once done without error; null for a file that is not a readable bundle.
    std::shared_ptr<AssetBundle> assetBundle() const { return bundle_; }

    // Seconds without a byte after which a fetch gives up (real time); 0 for never. The
    // setting "bundles.stall-seconds", 60 by default.
    static long StallLimit();

private:
    BundleDownload(std::string name, WebAddress address, std::string sha256, std::uint64_t size);
    void Start();
    bool transferFailed() const;

    std::string name_;
    WebAddress address_;
    std::string sha256_;   // "" for a plain fetch
    std::uint64_t size_;   // the most a fetch may bring
    std::shared_ptr<WebRequest> request_;
    bool inCache_ = false;  // waiting to be read from the cache
    bool settled_ = false;
    std::string error_;
    std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace engine
