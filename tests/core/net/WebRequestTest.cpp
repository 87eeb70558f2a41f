#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "core/net/transfer/WebRequest.h"
#include "support/LoopbackServer.h"
#include "support/TempDataFolder.h"

namespace {

using engine::AddressSource;
using engine::WebRequest;
using testsupport::LoopbackServer;

// Polls as the frame loop would, until the request ends or a few seconds pass.
bool PollUntilDone(const WebRequest& request, std::chrono::seconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
        engine::WebTransfers::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return request.isDone();
}

class WebRequestEndings : public ::testing::Test {
protected:
    WebRequestEndings() {
        std::ofstream(folder_.path() / "doc.json") << R"({"ok":true})";
        std::ofstream(folder_.path() / "big.bin", std::ios::binary) << std::string(200000, 'x');
    }
    std::shared_ptr<WebRequest> Configured(const std::string& url) {
        auto request = WebRequest::Get(url);
        request->SetAddressSource(AddressSource::Configured);
        return request;
    }
    testsupport::TempDataFolder folder_;
    LoopbackServer server_{folder_.path()};
};

TEST_F(WebRequestEndings, EachTransferEndsOnceWithTheRightErrorText) {
    server_.SetFault("/missing.json", LoopbackServer::Fault::NotFound());
    server_.SetFault("/big.bin", LoopbackServer::Fault::Truncated());
    const std::string http = server_.BaseUrl();
    const std::string file = "file://" + folder_.path().string();
    struct Case {
        std::string url;
        AddressSource source;
        std::string error;  // "" = success; otherwise a fragment of the error text
        long status;
    };
    const Case cases[] = {
        {http + "/doc.json", AddressSource::Configured, "", 200},
        {http + "/missing.json", AddressSource::Configured, "HTTP 404 Not Found", 404},
        {http + "/absent.json", AddressSource::Configured, "HTTP 404 Not Found", 404},
        {http + "/big.bin", AddressSource::Configured, "bytes remaining to read", 200},
        {file + "/doc.json", AddressSource::Configured, "", 0},
        {file + "/absent.json", AddressSource::Configured, "Couldn't open file", 0},
        {"http://127.0.0.1:1/doc.json", AddressSource::Configured, "Failed to connect", 0},
        {http + "/doc.json", AddressSource::Document, "Address scheme not allowed: http", 0},
        {file + "/doc.json", AddressSource::Document, "Address scheme not allowed: file", 0},
        {"ftp://127.0.0.1/doc.json", AddressSource::Configured, "Address scheme not allowed: ftp", 0},
        {"no address", AddressSource::Configured, "Address scheme not allowed: (none)", 0},
    };
    for (const auto& c : cases) {
        auto request = WebRequest::Get(c.url);
        request->SetAddressSource(c.source);
        request->Send();
        EXPECT_FALSE(request->isDone()) << c.url << ": a request never ends inside Send";
        ASSERT_TRUE(PollUntilDone(*request)) << c.url;
        if (c.error.empty()) {
            EXPECT_EQ(request->error(), "") << c.url;
            EXPECT_EQ(request->text(), R"({"ok":true})") << c.url;
        } else {
            EXPECT_NE(request->error().find(c.error), std::string::npos) << c.url << " -> " << request->error();
        }
        EXPECT_EQ(request->responseCode(), c.status) << c.url;
        EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
    }
}

TEST_F(WebRequestEndings, AbortEndsARunningTransferAndDroppingTheRequestEndsItToo) {
    server_.SetFault("/doc.json", LoopbackServer::Fault::Stall());
    auto stalled = Configured(server_.BaseUrl() + "/doc.json");
    stalled->Send();
    for (int frame = 0; frame < 20; ++frame) engine::WebTransfers::Poll();
    ASSERT_FALSE(stalled->isDone());
    stalled->Abort();
    EXPECT_TRUE(stalled->isDone());
    EXPECT_EQ(stalled->error(), "Request aborted");
    EXPECT_EQ(engine::WebTransfers::Running(), 0u);

    auto dropped = Configured(server_.BaseUrl() + "/doc.json");
    dropped->Send();
    engine::WebTransfers::Poll();
    EXPECT_EQ(engine::WebTransfers::Running(), 1u);
    dropped.reset();
    EXPECT_EQ(engine::WebTransfers::Running(), 0u);
}

TEST_F(WebRequestEndings, PostCarriesItsBodyAndHeaders) {
    auto request = WebRequest::Post(server_.BaseUrl() + "/doc.json", "a=1&b=2");
    request->SetAddressSource(AddressSource::Configured);
    request->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
    request->SetRequestHeader("X-Bad\r\nInjected", "1");  // refused: would smuggle a header line
    request->Send();
    ASSERT_TRUE(PollUntilDone(*request));
    const auto requests = server_.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "a=1&b=2");
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(request->requestHeaders().size(), 1u);
}

TEST_F(WebRequestEndings, ADelayedAnswerStillArrivesAndProgressNeverExceedsOne) {
    server_.SetFault("/big.bin", LoopbackServer::Fault::Delay(std::chrono::milliseconds(100)));
    auto request = Configured(server_.BaseUrl() + "/big.bin");
    request->Send();
    float last = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
        engine::WebTransfers::Poll();
        EXPECT_GE(request->downloadProgress(), 0.0f);
        EXPECT_LE(request->downloadProgress(), 1.0f);
        last = request->downloadProgress();
    }
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text().size(), 200000u);
    EXPECT_LE(last, 1.0f);
}

TEST(LoopbackServer, StopsByItselfAfterItsRequestBudget) {
    testsupport::TempDataFolder folder;
    std::ofstream(folder.path() / "a.txt") << "a";
    LoopbackServer server(folder.path(), {2, std::chrono::seconds(30)});
    for (int i = 0; i < 3; ++i) {
        auto request = WebRequest::Get(server.BaseUrl() + "/a.txt");
        request->SetAddressSource(AddressSource::Configured);
        request->Send();
        ASSERT_TRUE(PollUntilDone(*request));
        EXPECT_EQ(request->error().empty(), i < 2) << i;
    }
    EXPECT_FALSE(server.Running());
}

TEST(LoopbackServer, RefusesPathsOutsideItsFolder) {
    testsupport::TempDataFolder folder;
    std::filesystem::create_directories(folder.path() / "root");
    std::ofstream(folder.path() / "secret.txt") << "secret";
    LoopbackServer server(folder.path() / "root");
    auto request = WebRequest::Get(server.BaseUrl() + "/%2e%2e/secret.txt");
    request->SetAddressSource(AddressSource::Configured);
    request->Send();
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_NE(request->text(), "secret");
    EXPECT_FALSE(request->error().empty());
}

}  // namespace
