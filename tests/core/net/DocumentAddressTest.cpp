// Addresses a downloaded list names: beside the list they keep its origin (a file beside a
// file), anywhere else they are downloaded addresses, which only https may be.
#include <gtest/gtest.h>

#include "core/net/DocumentAddress.h"

namespace {

using engine::AddressSource;
using engine::WebAddress;

TEST(DocumentAddress, OnlyAnAddressBesideItsListKeepsTheListsOrigin) {
    struct Case {
        WebAddress list;
        const char* reference;
        const char* url;
        AddressSource source;
    };
    const auto file = WebAddress::Configured("file:///opt/salvora2/content/web/json/banners.json");
    const auto http = WebAddress::Configured("http://127.0.0.1:8080/web/json/app_pr.json?ts=1");
    const auto fetched = WebAddress::FromDocument("https://cdn.example/lists/banners.json");
    const Case cases[] = {
        {file, "banner.png", "file:///opt/salvora2/content/web/json/banner.png", AddressSource::Configured},
        {file, "./tiles/a.png?v=2", "file:///opt/salvora2/content/web/json/./tiles/a.png?v=2", AddressSource::Configured},
        {http, "icon.png", "http://127.0.0.1:8080/web/json/icon.png", AddressSource::Configured},
        {file, "../../../../etc/passwd", "file:///opt/salvora2/content/web/json/../../../../etc/passwd",
         AddressSource::Document},
        {file, "tiles/%2e%2E/../x.png", "file:///opt/salvora2/content/web/json/tiles/%2e%2E/../x.png", AddressSource::Document},
        {file, "a%2F..%2F..%2Fx.png", "file:///opt/salvora2/content/web/json/a%2F..%2F..%2Fx.png", AddressSource::Document},
        {file, "/etc/passwd", "file:///etc/passwd", AddressSource::Document},
        {file, "//cdn.example/x.png", "file://cdn.example/x.png", AddressSource::Document},
        {file, "file:///etc/passwd", "file:///etc/passwd", AddressSource::Document},
        {http, "https://cdn.example/x.png", "https://cdn.example/x.png", AddressSource::Document},
        {fetched, "x.png", "https://cdn.example/lists/x.png", AddressSource::Document},
    };
    for (const Case& c : cases) {
        const WebAddress address = WWWKit::AddressInDocument(c.list, c.reference);
        EXPECT_EQ(address.url(), c.url) << c.reference;
        EXPECT_EQ(address.source(), c.source) << c.reference;
    }
}

}  // namespace
