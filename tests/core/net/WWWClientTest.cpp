#include <gtest/gtest.h>

#include <fstream>

#include "core/net/WWWClient.h"
#include "core/net/NetTestFrames.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "support/LoopbackServer.h"
#include "support/TempDataFolder.h"

namespace {

using testsupport::LoopbackServer;

class Host final : public engine::Component {};

struct Endings {
    int done = 0, fail = 0, disposed = 0;
    std::string error;
    long status = 0;
    int total() const { return done + fail + disposed; }
};

class WWWClientTest : public ::testing::Test {
protected:
    WWWClientTest() {
        std::ofstream(folder_.path() / "doc.json") << R"({"ok":true})";
        host_ = engine::GameObject::Create("host")->AddComponent<Host>();
    }

    WWWKit::WWWClient Client(const std::string& path, Endings& endings, float timeout = 120.0f,
                             engine::AddressSource source = engine::AddressSource::Configured) {
        std::string url = path.rfind("http", 0) == 0 ? path : server_.BaseUrl() + path;
        WWWKit::WWWClient client(host_, source == engine::AddressSource::Configured
                                            ? engine::WebAddress::Configured(std::move(url))
                                            : engine::WebAddress::FromDocument(std::move(url)));
        client.Timeout(timeout);
        client.OnDone([&endings](const auto& response) {
            ++endings.done;
            endings.status = response->responseCode();
        });
        client.OnFail([&endings](const auto& response) {
            ++endings.fail;
            endings.error = response->error();
            endings.status = response->responseCode();
        });
        client.OnDisposed([&endings] { ++endings.disposed; });
        return client;
    }

    testsupport::TempDataFolder folder_;
    LoopbackServer server_{folder_.path()};
    testsupport::NetFrames frames_;
    Host* host_ = nullptr;
};

// Every way a request can end, each ending exactly once.
TEST_F(WWWClientTest, EndsInExactlyOneOfDoneFailOrDisposed) {
    server_.SetFault("/missing.json", LoopbackServer::Fault::NotFound());
    server_.SetFault("/stall.json", LoopbackServer::Fault::Stall());
    struct Case {
        const char* what;
        std::string path;
        engine::AddressSource source;
        // Drives the frames after Request; answers when the client's ending is due.
        std::function<void(WWWKit::WWWClient&, testsupport::NetFrames&, Endings&)> drive;
        Endings expected;
    };
    const auto untilEnded = [](WWWKit::WWWClient&, testsupport::NetFrames& frames, Endings& endings) {
        ASSERT_TRUE(frames.StepUntil([&] { return endings.total() > 0; }));
    };
    const Case cases[] = {
        {"done", "/doc.json", engine::AddressSource::Configured, untilEnded, {1, 0, 0, "", 200}},
        {"HTTP 404", "/missing.json", engine::AddressSource::Configured, untilEnded, {0, 1, 0, "HTTP 404 Not Found", 404}},
        {"no server", "http://127.0.0.1:1/doc.json", engine::AddressSource::Configured, untilEnded,
         {0, 1, 0, "Failed to connect to 127.0.0.1 port 1", 0}},
        {"document address over http", "/doc.json", engine::AddressSource::Document, untilEnded,
         {0, 1, 0, "Address scheme not allowed: http", 0}},
        {"dispose before the response", "/stall.json", engine::AddressSource::Configured,
         [](WWWKit::WWWClient& client, testsupport::NetFrames& frames, Endings& endings) {
             frames.Step(5);
             client.Dispose();
             ASSERT_TRUE(frames.StepUntil([&] { return endings.total() > 0; }));
         },
         {0, 0, 1, "", 0}},
        {"dispose after the response, before the ending", "/doc.json", engine::AddressSource::Configured,
         [](WWWKit::WWWClient& client, testsupport::NetFrames& frames, Endings& endings) {
             ASSERT_TRUE(frames.StepUntil([&] { return client.PlatformRequest()->isDone(); }));
             ASSERT_EQ(endings.total(), 0);
             client.Dispose();
             frames.Step(3);
         },
         {0, 0, 1, "", 0}},
        {"dispose after the ending", "/doc.json", engine::AddressSource::Configured,
         [](WWWKit::WWWClient& client, testsupport::NetFrames& frames, Endings& endings) {
             ASSERT_TRUE(frames.StepUntil([&] { return endings.total() > 0; }));
             client.Dispose();
             frames.Step(3);
         },
         {1, 0, 0, "", 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Endings endings;
        auto client = Client(c.path, endings, 120.0f, c.source);
        client.Request();
        EXPECT_EQ(endings.total(), 0) << "never inside Request";
        c.drive(client, frames_, endings);
        frames_.Step(3);  // and never a second ending
        EXPECT_EQ(endings.done, c.expected.done);
        EXPECT_EQ(endings.fail, c.expected.fail);
        EXPECT_EQ(endings.disposed, c.expected.disposed);
        EXPECT_NE(endings.error.find(c.expected.error), std::string::npos) << endings.error;
        EXPECT_EQ(endings.status, c.expected.status);
    }
}

TEST_F(WWWClientTest, TimesOutAt120SecondsOfFrameTimeAndNotBefore) {
    server_.SetFault("/stall.json", LoopbackServer::Fault::Stall());
    Endings endings;
    auto client = Client("/stall.json", endings);
    client.Request();
    const double start = engine::Time::timeAsDouble();
    ASSERT_TRUE(frames_.StepUntil([&] { return engine::Time::timeAsDouble() - start > 119.85; }));
    EXPECT_NEAR(engine::Time::timeAsDouble() - start, 119.9, 1e-3);
    EXPECT_FALSE(client.PlatformRequest()->isDone());
    frames_.Step();  // 120.0 s: the watcher aborts
    EXPECT_EQ(client.PlatformRequest()->error(), "Request aborted");
    EXPECT_EQ(endings.total(), 0);
    frames_.Step();  // the ending comes one frame later
    EXPECT_EQ(endings.disposed, 1);
    EXPECT_EQ(endings.total(), 1);
}

TEST_F(WWWClientTest, WithoutATimeoutItWaitsForTheTransfer) {
    server_.SetFault("/stall.json", LoopbackServer::Fault::Stall());
    Endings endings;
    auto client = Client("/stall.json", endings, -1.0f);
    client.Request();
    frames_.Step(3000);  // five minutes of frame time
    EXPECT_EQ(endings.total(), 0);
    server_.Stop();  // the stalled answer ends with the server
    ASSERT_TRUE(frames_.StepUntil([&] { return endings.total() > 0; }));
    EXPECT_EQ(endings.disposed, 0);
}

TEST_F(WWWClientTest, DestroyingTheHostEndsTheTransferAndDropsTheCallbacks) {
    server_.SetFault("/stall.json", LoopbackServer::Fault::Stall());
    Endings endings;
    auto client = Client("/stall.json", endings);
    client.Request();
    frames_.Step(3);
    ASSERT_EQ(engine::WebTransfers::Running(), 1u);
    engine::Destroy(host_->gameObject());
    frames_.Step();
    EXPECT_EQ(engine::WebTransfers::Running(), 0u);
    EXPECT_TRUE(client.PlatformRequest()->isDone());
    frames_.Step(1300);
    EXPECT_EQ(endings.total(), 0);
}

TEST_F(WWWClientTest, AnEmptyFormSendsAGetAndAFieldMakesItAPost) {
    struct Case {
        std::function<void(WWWKit::WWWClient&)> fill;
        std::string method, contentType, body;
    };
    const Case cases[] = {
        {[](auto& c) { c.AddHeader("X-Test", "1"); }, "GET", "", ""},
        // The form's own content type wins over one the caller set, whatever its letter case.
        {[](auto& c) {
             c.AddHeader("content-type", "text/plain");
             c.AddData("name", "a");
         },
         "POST", "application/x-www-form-urlencoded", "name=a"},
        {[](auto& c) { c.AddData("name", "a b&c"); }, "POST", "application/x-www-form-urlencoded", "name=a%20b%26c"},
        {[](auto& c) { c.AddBinaryData("file", "PNG", "shot.png", "image/png"); }, "POST", "multipart/form-data; boundary=", "PNG"},
    };
    for (const auto& c : cases) {
        server_.ClearRequestLog();
        Endings endings;
        auto client = Client("/doc.json", endings);
        c.fill(client);
        client.Request();
        ASSERT_TRUE(frames_.StepUntil([&] { return endings.total() > 0; }));
        const auto requests = server_.Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, c.method);
        EXPECT_EQ(requests[0].contentType.rfind(c.contentType, 0), 0u) << requests[0].contentType;
        EXPECT_NE(requests[0].body.find(c.body), std::string::npos) << requests[0].body;
    }
}

TEST_F(WWWClientTest, AHeaderWithALineBreakFailsTheRequestAndNamesAreTakenOnceInAnyCase) {
    Endings endings;
    auto client = Client("/doc.json", endings);
    client.AddHeader("X-Note", "first");
    client.AddHeader("x-note", "second");  // the same name: ignored
    client.AddHeader("X-Trace", "a\r\nX-Injected: 1");
    client.Request();
    ASSERT_TRUE(frames_.StepUntil([&] { return endings.total() > 0; }));
    frames_.Step(3);
    EXPECT_EQ(endings.fail, 1);
    EXPECT_EQ(endings.total(), 1);
    EXPECT_EQ(endings.error, "Header X-Trace has a line break in its value");
    EXPECT_TRUE(server_.Requests().empty());
    ASSERT_EQ(client.Headers().size(), 2u);
    EXPECT_EQ(client.Headers().at("X-NOTE"), "first");
}

}  // namespace
