#pragma once
// How the web view gets its pages and pictures. The platform layer has no web client of its
// own: the core, which has one, sets the fetcher when it starts. Until then every load fails
// with "no page fetcher", after a log line.
#include <functional>
#include <string>

namespace engine {
class Component;
}

namespace platform::web {

struct PageFetchResult {
    bool ok = false;
    std::string body;   // the page or picture bytes when ok
    std::string error;  // why not, otherwise
};

// Where the address came from decides which schemes it may use: the page the web view was
// opened with is the caller's; links and pictures inside a page are the page's.
enum class PageOrigin { Caller, Page };

// The fetch runs on host (ending with it: done is then never called) and calls done exactly
// once, on a later frame.
using PageFetcher = std::function<void(engine::Component* host, const std::string& url, PageOrigin origin,
                                       std::function<void(PageFetchResult)> done)>;

void SetPageFetcher(PageFetcher fetcher);
// The fetcher in use, or the one that fails every load.
void FetchPage(engine::Component* host, const std::string& url, PageOrigin origin,
               std::function<void(PageFetchResult)> done);

}  // namespace platform::web
