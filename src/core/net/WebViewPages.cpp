#include "core/net/WebViewPages.h"

#include <memory>

#include "core/net/WWWClient.h"
#include "platform/web/PageFetcher.h"

namespace WWWKit {

void InstallWebViewFetcher() {
    platform::web::SetPageFetcher([](engine::Component* host, const std::string& url, platform::web::PageOrigin origin,
                                     std::function<void(platform::web::PageFetchResult)> done) {
        auto address = origin == platform::web::PageOrigin::Caller ? engine::WebAddress::Configured(url)
                                                                   : engine::WebAddress::FromDocument(url);
        // One ending is guaranteed by the client; the shared pointer lets all three reach done.
        auto finish = std::make_shared<std::function<void(platform::web::PageFetchResult)>>(std::move(done));
        WWWClient client(host, std::move(address));
        client.Timeout(kWebViewTimeout);
        client.OnDone([finish](const std::shared_ptr<engine::WebRequest>& response) {
            (*finish)({true, response->text(), ""});
        });
        client.OnFail([finish](const std::shared_ptr<engine::WebRequest>& response) {
            (*finish)({false, "", response ? response->error() : "request failed"});
        });
        client.OnDisposed([finish] { (*finish)({false, "", "the page took too long to load"}); });
        client.Request();
    });
}

}  // namespace WWWKit
