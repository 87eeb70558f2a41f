/*
 * Holds the one fetcher for the whole program and passes each load to it, or fails the load when
 * none is set.
 */
#include "platform/web/PageFetcher.h"

#include "engine/Log.h"
#include "engine/loop/MainThreadQueue.h"

namespace platform::web {
namespace {

PageFetcher& Current() {
    static PageFetcher fetcher;
    return fetcher;
}

}  // namespace

void SetPageFetcher(PageFetcher fetcher) { Current() = std::move(fetcher); }

void FetchPage(engine::Component* host, const std::string& url, PageOrigin origin,
               std::function<void(PageFetchResult)> done) {
    if (Current()) {
        Current()(host, url, origin, std::move(done));
        return;
    }
    engine::Log::Warning("web view: no page fetcher is set; the page is not loaded");
    // Posted rather than called at once, so done runs after FetchPage has returned, as with a real
    // fetcher.
    engine::MainThreadQueue::Post([done = std::move(done)] { done({false, "", "no page fetcher"}); });
}

}  // namespace platform::web
