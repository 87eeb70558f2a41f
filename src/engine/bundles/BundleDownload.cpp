#include "engine/bundles/BundleDownload.h"

#include <charconv>
#include <string>
#include <utility>

#include "engine/bundles/BundleCache.h"
#include "engine/bundles/Sha256.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace engine {

long BundleDownload::StallLimit() {
    constexpr long kDefault = 60;
    const std::string text = Settings::Get("bundles.stall-seconds", std::to_string(kDefault));
    long seconds = -1;
    const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (failed == std::errc() && end == text.data() + text.size() && seconds >= 0) return seconds;
    static bool told = false;
    if (!std::exchange(told, true))
        Log::Warning("bundles.stall-seconds: \"" + text + "\" is no number of seconds, taken as " + std::to_string(kDefault));
    return kDefault;
}

BundleDownload::BundleDownload(std::string name, WebAddress address, std::string sha256, std::uint64_t size)
    : name_(std::move(name)), address_(std::move(address)), sha256_(std::move(sha256)), size_(size) {}

void BundleDownload::Start() {
    request_ = WebRequest::Get(address_);
    request_->SetStallLimit(StallLimit());
    request_->SetBodyLimit(size_);
    request_->Send();
}

std::shared_ptr<BundleDownload> BundleDownload::Plain(std::string name, WebAddress address) {
    std::shared_ptr<BundleDownload> download(
        new BundleDownload(std::move(name), std::move(address), "", WebRequest::kDefaultBodyLimit));
    download->Start();
    return download;
}

std::shared_ptr<BundleDownload> BundleDownload::FromCacheOrDownload(std::string name, WebAddress address,
                                                                    std::string sha256, std::uint64_t size) {
    std::shared_ptr<BundleDownload> download(
        new BundleDownload(std::move(name), std::move(address), std::move(sha256), size));
    if (BundleCache::Contains(download->sha256_)) download->inCache_ = true;
    else download->Start();
    return download;
}

bool BundleDownload::transferFailed() const {
    return !settled_ && request_ && request_->isDone() && !request_->error().empty();
}

bool BundleDownload::isDone() const { return settled_ || transferFailed(); }

bool BundleDownload::needsSettling() const {
    return !settled_ && (inCache_ || (request_ && request_->isDone() && request_->error().empty()));
}

const std::string& BundleDownload::error() const { return transferFailed() ? request_->error() : error_; }

float BundleDownload::progress() const {
    if (settled_) return 1.0f;
    return request_ ? request_->downloadProgress() : 0.0f;
}

void BundleDownload::Settle() {
    if (!needsSettling()) return;
    if (inCache_) {
        inCache_ = false;
        auto cached = BundleCache::Load(sha256_);
        if (!cached) {  // damaged: it was dropped, so fetch it anew
            Start();
            return;
        }
        settled_ = true;
        std::string reason;
        bundle_ = AssetBundle::LoadFromMemory(name_, std::move(*cached), &reason);
        if (!bundle_) Log::Warning("Cached bundle " + name_ + " cannot be read: " + reason);
        return;
    }
    settled_ = true;
    // The transfer's copy of the bytes goes when this ends: the bundle keeps its own.
    const std::shared_ptr<WebRequest> request = std::move(request_);
    const std::string& bytes = request->text();
    if (!sha256_.empty()) {
        const std::string actual = Sha256Hex(bytes);
        if (actual != sha256_) {
            error_ = "SHA-256 " + actual + " of the download does not match the manifest's " + sha256_;
            return;
        }
    }
    std::string reason;
    bundle_ = AssetBundle::LoadFromMemory(name_, bytes, &reason);
    if (!bundle_) {
        Log::Warning("Bundle " + name_ + " from " + url() + " cannot be read: " + reason);
        return;
    }
    if (!sha256_.empty()) BundleCache::Store(sha256_, bytes);
}

}  // namespace engine
