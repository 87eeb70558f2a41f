#include "core/bundles/store/BundleDownload.h"

#include "core/bundles/store/BundleCache.h"
#include "core/bundles/store/Sha256.h"
#include "engine/Log.h"

namespace engine {
namespace {
long g_stallSeconds = 60;
}

void BundleDownload::SetStallLimit(long seconds) { g_stallSeconds = seconds; }
long BundleDownload::StallLimit() { return g_stallSeconds; }

BundleDownload::BundleDownload(std::string name, std::string url, std::string sha256)
    : name_(std::move(name)), url_(std::move(url)), sha256_(std::move(sha256)) {}

void BundleDownload::Start() {
    request_ = WebRequest::Get(url_);
    request_->SetAddressSource(AddressSource::Configured);
    request_->SetStallLimit(g_stallSeconds);
    request_->Send();
}

std::shared_ptr<BundleDownload> BundleDownload::Plain(std::string name, std::string url) {
    std::shared_ptr<BundleDownload> download(new BundleDownload(std::move(name), std::move(url), ""));
    download->Start();
    return download;
}

std::shared_ptr<BundleDownload> BundleDownload::FromCacheOrDownload(std::string name, std::string url, std::string sha256) {
    std::shared_ptr<BundleDownload> download(new BundleDownload(std::move(name), std::move(url), std::move(sha256)));
    if (auto cached = BundleCache::Load(download->sha256_)) {
        download->bundle_ = AssetBundle::LoadFromMemory(download->name_, std::move(*cached));
        download->settled_ = true;
    } else {
        download->Start();
    }
    return download;
}

bool BundleDownload::isDone() const { return settled_ || (request_ && request_->isDone()); }

const std::string& BundleDownload::error() const {
    Settle();
    return error_;
}

float BundleDownload::progress() const {
    if (settled_) return 1.0f;
    return request_ ? request_->downloadProgress() : 0.0f;
}

std::shared_ptr<AssetBundle> BundleDownload::assetBundle() const {
    Settle();
    return bundle_;
}

void BundleDownload::Settle() const {
    if (settled_ || !request_ || !request_->isDone()) return;
    settled_ = true;
    if (!request_->error().empty()) {
        error_ = request_->error();
        return;
    }
    const std::string& bytes = request_->text();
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
        Log::Warning("Bundle " + name_ + " from " + url_ + " cannot be read: " + reason);
        return;
    }
    if (!sha256_.empty()) BundleCache::Store(sha256_, bytes);
}

}  // namespace engine
