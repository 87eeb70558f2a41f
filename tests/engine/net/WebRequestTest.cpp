/*
 * These tests run web requests against servers on this machine and check how each one ends. A
 * request is built from an address, given its limits and headers, and started with Send. It then
 * moves on only while WebTransfers::Poll is called, so the tests poll until isDone before they
 * read error, text or status. The loopback server serves a temporary folder, and faults set per
 * path make it stall, cut, redirect or hold an answer. Its request log shows what really went out,
 * which is how the tests prove that a refused request sent nothing.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/net/WebRequest.h"
#include "support/HangingListener.h"
#include "support/LoopbackServer.h"
#include "support/ResolverGuard.h"
#include "support/TempDataFolder.h"
#include "support/WaitUntil.h"

namespace {

using engine::WebAddress;
using engine::WebRequest;
using testsupport::LoopbackServer;

// Polls as the frame loop would, until the request ends or a few seconds pass.
bool PollUntilDone(const WebRequest& request, std::chrono::seconds limit = std::chrono::seconds(10)) {
    // Poll runs between the checks of isDone, since nothing else here moves a transfer forward. At
    // the limit the result is false and the request is still running, so callers assert it before
    // they read the outcome.
    return testsupport::WaitUntil([&] { return request.isDone(); }, limit, engine::WebTransfers::Poll);
}

std::string Lower(std::string text) {
    // The cast matters: std::tolower is undefined for a negative char, which a byte above 127
    // becomes where char is signed.
    for (char& ch : text) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// Order of the members counts: server_ is built from folder_.path(), so folder_ must be declared
// first. Destruction runs the other way round, so the server is gone before its folder is.
class WebRequestEndings : public ::testing::Test {
protected:
    WebRequestEndings() {
        // Each temporary stream is closed at the end of its statement, so the file is complete
        // before a test asks for it. Tests compare this text exactly.
        std::ofstream(folder_.path() / "doc.json") << R"({"ok":true})";
        // The size is used by other tests: twice the limit of 100000 in the body limit test, and
        // exactly the limit in its last step.
        std::ofstream(folder_.path() / "big.bin", std::ios::binary) << std::string(200000, 'x');
    }
    // A configured address may use http and file, which the same address taken from a document may
    // not. Without it the plain http server could not be reached.
    static std::shared_ptr<WebRequest> Configured(const std::string& url) {
        return WebRequest::Get(WebAddress::Configured(url));
    }
    testsupport::TempDataFolder folder_;
    LoopbackServer server_{folder_.path()};
};

TEST_F(WebRequestEndings, EachTransferEndsOnceWithTheRightErrorText) {
    testsupport::HangingListener hanging;
    // If the listener answered after all, the connect limit row below would not be testing a
    // hanging connect.
    ASSERT_TRUE(hanging.Hangs());
    const std::string http = server_.BaseUrl();
    const std::string file = "file://" + folder_.path().string();
    server_.SetFault("/missing.json", LoopbackServer::Fault::NotFound());
    server_.SetFault("/big.bin", LoopbackServer::Fault::Truncated());
    server_.SetFault("/stall.json", LoopbackServer::Fault::Stall());
    // The target exists and can be read as a configured address, so a failure here comes from the
    // redirect and not from a missing file.
    server_.SetFault("/to-file.json", LoopbackServer::Fault::Redirect(file + "/doc.json"));
    server_.SetFault("/to-ftp.json", LoopbackServer::Fault::Redirect("ftp://127.0.0.1/doc.json"));
    server_.SetFault("/moved.json", LoopbackServer::Fault::Redirect(http + "/doc.json"));
    const auto none = [](WebRequest&) {};
    struct Case {
        WebAddress address;
        std::function<void(WebRequest&)> prepare;
        std::string error;  // "" = success; otherwise a fragment of the error text, in any case
        // The status stays 0 where no HTTP answer was received, as with a file, a refused scheme
        // or a failed connect. A cut body keeps its 200 and a refused redirect its 302, because
        // the headers had already arrived.
        long status;
    };
    // Every row that succeeds leads to doc.json, because the loop compares the body with that
    // file's text. A new success row for another file would need its own expected text.
    const Case cases[] = {
        {WebAddress::Configured(http + "/doc.json"), none, "", 200},
        {WebAddress::Configured(http + "/moved.json"), none, "", 200},
        {WebAddress::Configured(http + "/missing.json"), none, "HTTP 404 Not Found", 404},
        {WebAddress::Configured(http + "/absent.json"), none, "HTTP 404 Not Found", 404},
        {WebAddress::Configured(http + "/big.bin"), none, "bytes remaining to read", 200},
        {WebAddress::Configured(file + "/doc.json"), none, "", 0},
        {WebAddress::Configured(file + "/absent.json"), none, "Couldn't open file", 0},
        {WebAddress::Configured("http://127.0.0.1:1/doc.json"), none, "Failed to connect", 0},
        // A redirect never reaches a local file or a scheme outside the rule.
        {WebAddress::Configured(http + "/to-file.json"), none, "not supported", 302},
        {WebAddress::Configured(http + "/to-ftp.json"), none, "not supported", 302},
        {WebAddress::FromDocument(http + "/doc.json"), none, "Address scheme not allowed: http", 0},
        {WebAddress::FromDocument(file + "/doc.json"), none, "Address scheme not allowed: file", 0},
        {WebAddress::Configured("ftp://127.0.0.1/doc.json"), none, "Address scheme not allowed: ftp", 0},
        {WebAddress::Configured("no address"), none, "Address scheme not allowed: (none)", 0},
        // The limits, set short here: a silent server once connected, a connect that hangs.
        {WebAddress::Configured(http + "/stall.json"), [](WebRequest& r) { r.SetStallLimit(1); }, "too slow", 0},
        {WebAddress::Configured(hanging.BaseUrl() + "/doc.json"),
         [](WebRequest& r) { r.SetConnectLimit(std::chrono::milliseconds(300)); }, "timeout", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.url());
        auto request = WebRequest::Get(c.address);
        // Limits are set between Get and Send, so that they are in place when the transfer starts.
        c.prepare(*request);
        request->Send();
        // This holds even for rows refused for their scheme: the error is known early but reported
        // through polling, so a caller sees one way of ending.
        EXPECT_FALSE(request->isDone()) << "a request never ends inside Send";
        ASSERT_TRUE(PollUntilDone(*request));
        if (c.error.empty()) {
            EXPECT_EQ(request->error(), "");
            EXPECT_EQ(request->text(), R"({"ok":true})");
        } else {
            // Both sides are lowered and only a fragment is searched for, so the test does not
            // hang on the exact wording or capitals of the full message.
            EXPECT_NE(Lower(request->error()).find(Lower(c.error)), std::string::npos) << request->error();
        }
        EXPECT_EQ(request->responseCode(), c.status);
        // Progress is 1 after a failure too, even for a refused address that never received a
        // byte. It means ended, not succeeded.
        EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
    }
}

TEST_F(WebRequestEndings, ABodyOverItsLimitEndsTheTransferAsSoonAsItPassesIt) {
    constexpr std::uint64_t kLimit = 100000;
    server_.SetFault("/flood.bin", LoopbackServer::Fault::Flood());
    struct Case {
        std::string url;
        // The most body bytes that may be left in text() after the failure. It is 0 where the
        // announced length, 200000 against 100000, already rules the body out.
        std::size_t mostKept;
    };
    const Case cases[] = {
        {server_.BaseUrl() + "/flood.bin", kLimit},  // no length announced: cut while it streams
        {server_.BaseUrl() + "/big.bin", 0},         // a length over the limit: refused before the body
        {"file://" + (folder_.path() / "big.bin").string(), kLimit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = Configured(c.url);
        // The limit belongs to this one request and is set before Send.
        request->SetBodyLimit(kLimit);
        request->Send();
        ASSERT_TRUE(PollUntilDone(*request));
        EXPECT_EQ(request->error(), "Response larger than its limit of 100000 bytes");
        EXPECT_LE(request->text().size(), c.mostKept);
    }
    // Cut off, the flooding server gets no further than what the sockets buffer.
    std::size_t sent = server_.FloodedBytes();
    // Waits for the count to settle: it is read every 100 ms until two readings agree, for at most
    // 30 rounds or about 3 seconds. Bytes already under way may still be counted just after the
    // cut.
    for (int wait = 0; wait < 30; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (server_.FloodedBytes() == sent) break;
        sent = server_.FloodedBytes();
    }
    // 64 shifted left by 20 is 67108864 bytes, a generous ceiling for socket buffers that a server
    // still streaming would pass.
    EXPECT_LT(sent, std::size_t(64) << 20);

    auto exact = Configured(server_.BaseUrl() + "/big.bin");
    // The body is 200000 bytes, so this pins the boundary: only a body over the limit fails, not
    // one equal to it.
    exact->SetBodyLimit(200000);
    exact->Send();
    ASSERT_TRUE(PollUntilDone(*exact));
    EXPECT_EQ(exact->error(), "") << "a body of exactly the limit is whole";
}

TEST_F(WebRequestEndings, AtMostSixTransfersRunToOneHostAndTheRestWaitTheirTurn) {
    std::vector<std::string> paths;
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (int i = 0; i < 10; ++i) {
        paths.push_back("/slow" + std::to_string(i) + ".json");
        // substr(1) drops the leading slash. Joined with a slash in front, the path would count as
        // absolute and replace the folder.
        std::ofstream(folder_.path() / paths.back().substr(1)) << R"({"ok":true})";
        server_.SetFault(paths.back(), LoopbackServer::Fault::Hold());
        // The vector keeps every request alive, since dropping one would end its transfer.
        requests.push_back(Configured(server_.BaseUrl() + paths.back()));
        requests.back()->Send();
    }
    // Every answer is held back: six requests reach the server side by side, the rest wait.
    testsupport::WaitUntil([&] { return server_.RequestedPaths().size() >= 6; }, std::chrono::seconds(10),
                           engine::WebTransfers::Poll);
    // The wait above stops at the sixth request, so a seventh that came a little later would not
    // show here. The check after the loop covers the whole run.
    EXPECT_EQ(server_.MostAtOnce(), 6) << "they run side by side";
    // All ten paths are released now, including the four whose requests have not gone out yet,
    // because nothing later would release them.
    for (const auto& path : paths) server_.Release(path);
    for (const auto& request : requests) {
        ASSERT_TRUE(PollUntilDone(*request));
        EXPECT_EQ(request->error(), "");
    }
    // Ten paths in the log for ten requests: the ones that waited were sent once each, and none
    // was lost or repeated.
    EXPECT_EQ(server_.RequestedPaths().size(), 10u);
    EXPECT_LE(server_.MostAtOnce(), 6);
}

TEST_F(WebRequestEndings, ABadHeaderFailsTheRequestAndNamesMatchInAnyCase) {
    struct Case {
        std::string name, value, error;
    };
    // The rows cover a line break in a value, as CR LF or LF alone, and names with a line break, a
    // space or nothing in them. The third row expects the break written out as \r\n, so the
    // message stays on one line.
    const Case bad[] = {
        {"X-Note", "a\r\nX-Injected: 1", "Header X-Note has a line break in its value"},
        {"X-Note", "a\nb", "Header X-Note has a line break in its value"},
        {"X-Bad\r\nInjected", "1", "Header name \"X-Bad\\r\\nInjected\" is not a valid header name"},
        {"X Bad", "1", "is not a valid header name"},
        {"", "1", "is not a valid header name"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.error);
        // Cleared for each row, so that an empty log below speaks of this request alone.
        server_.ClearRequestLog();
        auto request = Configured(server_.BaseUrl() + "/doc.json");
        // A valid header goes in first, to show that one bad header fails the whole request
        // instead of just being left out.
        request->SetRequestHeader("Accept", "application/json");
        request->SetRequestHeader(c.name, c.value);
        request->Send();
        EXPECT_FALSE(request->isDone());
        ASSERT_TRUE(PollUntilDone(*request));
        EXPECT_NE(request->error().find(c.error), std::string::npos) << request->error();
        EXPECT_TRUE(server_.Requests().empty()) << "nothing is sent";
    }

    // The same name is set twice in different case: the second value replaces the first, one entry
    // is left, and a third spelling still finds it.
    auto request = WebRequest::Post(WebAddress::Configured(server_.BaseUrl() + "/doc.json"), "a=1&b=2");
    request->SetRequestHeader("content-type", "text/plain");
    request->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
    request->Send();
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_EQ(request->error(), "");
    ASSERT_EQ(request->requestHeaders().size(), 1u);
    EXPECT_EQ(request->requestHeaders().count("CONTENT-TYPE"), 1u);
    const auto requests = server_.Requests();
    // The log was last cleared for the final bad row, which must send nothing, so the single entry
    // is this POST.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "a=1&b=2");
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
}

TEST_F(WebRequestEndings, AbortEndsARunningTransferAndDroppingTheRequestEndsItToo) {
    server_.SetFault("/doc.json", LoopbackServer::Fault::Stall());
    auto stalled = Configured(server_.BaseUrl() + "/doc.json");
    stalled->Send();
    // These polls let the transfer get going without waiting for an end that a stalled answer
    // would not bring.
    for (int frame = 0; frame < 20; ++frame) engine::WebTransfers::Poll();
    ASSERT_FALSE(stalled->isDone());
    stalled->Abort();
    // Checked with no Poll in between: Abort ends the request at once, unlike the errors above,
    // which arrive through polling.
    EXPECT_TRUE(stalled->isDone());
    EXPECT_EQ(stalled->error(), "Request aborted");
    EXPECT_EQ(engine::WebTransfers::Running(), 0u);

    auto dropped = Configured(server_.BaseUrl() + "/doc.json");
    dropped->Send();
    engine::WebTransfers::Poll();
    EXPECT_EQ(engine::WebTransfers::Running(), 1u);
    // This was the test's only pointer to the request. The count falls to 0 without another Poll,
    // so a running transfer does not keep its request alive.
    dropped.reset();
    EXPECT_EQ(engine::WebTransfers::Running(), 0u);
}

// Ending a request whose name lookup has not come back leaves the lookup to finish by
// itself: an abort, a dropped request (a scene change, a quit) returns while it still waits.
TEST(NameLookups, EndingARequestNeverWaitsForItsLookup) {
    const std::string name = "lookup-held.resolver.test";
    // The first turn aborts and the second drops the request. Both use the same name, so each turn
    // has to release its lookup before the next one holds it again.
    for (const bool abort : {true, false}) {
        testsupport::resolver::Hold(name);
        auto request = WebRequest::Get(WebAddress::Configured("http://" + name + "/doc.json"));
        request->Send();
        // Ending the request before its lookup had started would prove nothing, so the test first
        // waits until the lookup is held.
        ASSERT_TRUE(testsupport::WaitUntil([&] { return testsupport::resolver::Waiting(name); }, std::chrono::seconds(10),
                                           engine::WebTransfers::Poll))
            << "the lookup has started";
        if (abort) {
            request->Abort();
            EXPECT_EQ(request->error(), "Request aborted");
        } else {
            request.reset();
        }
        // The lookup must still be held at this point. Had ending the request waited for it, it
        // would no longer be waiting here.
        EXPECT_TRUE(testsupport::resolver::Waiting(name)) << (abort ? "Abort" : "dropping the request")
                                                          << " waited for the lookup";
        EXPECT_EQ(engine::WebTransfers::Running(), 0u);
        testsupport::resolver::Release(name);
        // No Poll is passed this time: the lookup finishes without the request and without the
        // frame loop.
        testsupport::WaitUntil([&] { return !testsupport::resolver::Waiting(name); }, std::chrono::seconds(15));
    }
}

TEST_F(WebRequestEndings, ADelayedAnswerStillArrivesAndProgressNeverExceedsOne) {
    server_.SetFault("/big.bin", LoopbackServer::Fault::Delay(std::chrono::milliseconds(100)));
    auto request = Configured(server_.BaseUrl() + "/big.bin");
    request->Send();
    float last = 0;
    // Takes the place of the plain Poll as the step of the wait, so the range is checked after
    // every poll and not only at the end.
    const auto pollAndCheck = [&] {
        engine::WebTransfers::Poll();
        EXPECT_GE(request->downloadProgress(), 0.0f);
        EXPECT_LE(request->downloadProgress(), 1.0f);
        last = request->downloadProgress();
    };
    testsupport::WaitUntil([&] { return request->isDone(); }, std::chrono::seconds(10), pollAndCheck, {});
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text().size(), 200000u);
    EXPECT_LE(last, 1.0f);
}

// A redirect may raise http to https but never lower https to http, whatever the origin.
TEST(Redirects, NeverLeaveHttpsForHttp) {
    testsupport::TempDataFolder folder;
    std::ofstream(folder.path() / "doc.json") << R"({"ok":true})";
    LoopbackServer plain(folder.path());
    LoopbackServer secure(folder.path(), {}, LoopbackServer::Transport::Https);
    // Makes the https server's own certificate trusted. The setting is static and not tied to a
    // request, so it would outlast this test.
    engine::WebTransfers::SetTrustedCertificatesOverride(secure.CertificateFile().string());
    // The destructor runs on every way out, also when an ASSERT returns early, so the certificate
    // of a server that is gone is not left set for later tests.
    struct TrustOnlyHere {
        ~TrustOnlyHere() { engine::WebTransfers::SetTrustedCertificatesOverride(""); }
    } trustOnlyHere;
    secure.SetFault("/down.json", LoopbackServer::Fault::Redirect(plain.BaseUrl() + "/doc.json"));
    secure.SetFault("/moved.json", LoopbackServer::Fault::Redirect(secure.BaseUrl() + "/doc.json"));
    plain.SetFault("/up.json", LoopbackServer::Fault::Redirect(secure.BaseUrl() + "/doc.json"));
    struct Case {
        WebAddress address;
        bool arrives;
    };
    // The step down to http is tried for both kinds of address. The configured one may use http
    // directly, yet it is still refused as a redirect from https.
    const Case cases[] = {
        {WebAddress::FromDocument(secure.BaseUrl() + "/doc.json"), true},
        {WebAddress::FromDocument(secure.BaseUrl() + "/moved.json"), true},
        {WebAddress::FromDocument(secure.BaseUrl() + "/down.json"), false},
        {WebAddress::Configured(secure.BaseUrl() + "/down.json"), false},
        {WebAddress::Configured(plain.BaseUrl() + "/up.json"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.url());
        plain.ClearRequestLog();
        auto request = WebRequest::Get(c.address);
        request->Send();
        ASSERT_TRUE(PollUntilDone(*request));
        if (c.arrives) {
            EXPECT_EQ(request->error(), "");
            EXPECT_EQ(request->text(), R"({"ok":true})");
        } else {
            EXPECT_NE(request->error().find("not supported"), std::string::npos) << request->error();
            // The error alone could come after the request was sent. The empty log of the plain
            // server shows that the redirect was refused before anything reached it.
            EXPECT_TRUE(plain.RequestedPaths().empty()) << "nothing goes out in the clear";
        }
    }
}

TEST(LoopbackServer, StopsByItselfAfterItsRequestBudget) {
    testsupport::TempDataFolder folder;
    std::ofstream(folder.path() / "a.txt") << "a";
    // The budget is two requests or 30 seconds. The loop makes three, so numbers 0 and 1 succeed
    // and number 2 has to end with an error.
    LoopbackServer server(folder.path(), {2, std::chrono::seconds(30)});
    for (int i = 0; i < 3; ++i) {
        auto request = WebRequest::Get(WebAddress::Configured(server.BaseUrl() + "/a.txt"));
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
    // %2e%2e is the percent-encoded form of two dots, so the path points at secret.txt next to the
    // served root. That file exists, so a failure is not for want of a file.
    auto request = WebRequest::Get(WebAddress::Configured(server.BaseUrl() + "/%2e%2e/secret.txt"));
    request->Send();
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_NE(request->text(), "secret");
    EXPECT_FALSE(request->error().empty());
}

}  // namespace
