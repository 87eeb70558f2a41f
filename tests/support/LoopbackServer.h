#pragma once
// A small HTTP server on 127.0.0.1 for tests: serves the files of one folder and can be
// told to misbehave on chosen paths. Over https it presents a self-signed certificate of
// its own, which a client must be told to trust (CertificateFile). It runs on its own threads (test support only), is
// bounded in requests and in time, and stops by itself when either bound is reached.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace testsupport {

class TestCertificate;

class LoopbackServer {
public:
    enum class FaultKind {
        NotFound,   // answers 404
        Truncated,  // announces the whole length, sends half, then drops the connection
        Delay,      // answers normally after a pause
        Stall,      // never answers while the server runs
        Replace,    // answers 200 with other bytes
        Flood,      // sends bytes without end (chunked, no length) until the client leaves
        Redirect,   // answers 302 to another address
        Hold,       // answers normally once the test releases the path (503 if the server stops first)
    };
    struct Fault {
        FaultKind kind = FaultKind::NotFound;
        std::chrono::milliseconds delay{0};
        std::string body;  // for Replace; the address for Redirect

        static Fault NotFound() { return {FaultKind::NotFound, {}, {}}; }
        static Fault Truncated() { return {FaultKind::Truncated, {}, {}}; }
        static Fault Delay(std::chrono::milliseconds pause) { return {FaultKind::Delay, pause, {}}; }
        static Fault Stall() { return {FaultKind::Stall, {}, {}}; }
        static Fault Replace(std::string bytes) { return {FaultKind::Replace, {}, std::move(bytes)}; }
        static Fault Flood() { return {FaultKind::Flood, {}, {}}; }
        static Fault Redirect(std::string location) { return {FaultKind::Redirect, {}, std::move(location)}; }
        static Fault Hold() { return {FaultKind::Hold, {}, {}}; }
    };
    struct Limits {
        int maxRequests = 500;
        std::chrono::seconds lifetime{60};
    };

    enum class Transport { Http, Https };

    explicit LoopbackServer(std::filesystem::path root);
    LoopbackServer(std::filesystem::path root, Limits limits, Transport transport = Transport::Http);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" (or https)
    std::string BaseUrl() const;
    // The certificate an https server presents; empty over http.
    std::filesystem::path CertificateFile() const;

    // path as requested, e.g. "/AssetBundles2/Android/sprites/items".
    void SetFault(const std::string& path, Fault fault);
    void ClearFault(const std::string& path);
    void ClearFaults();
    // Lets the held requests for path (and any that come later) be answered.
    void Release(const std::string& path);

    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;
    };
    // Every request so far, in arrival order; POST is answered like GET.
    std::vector<Request> Requests() const;
    std::vector<std::string> RequestedPaths() const;
    void ClearRequestLog();
    // The most requests it has been answering at the same moment.
    int MostAtOnce() const;
    // Bytes a Flood answer has sent so far.
    std::size_t FloodedBytes() const;

    bool Running() const;
    void Stop();

private:
    void Serve(const Request& request, void* response);
    bool WaitForStop(std::chrono::milliseconds duration);

    std::filesystem::path root_;
    Limits limits_;
    Transport transport_;
    std::unique_ptr<TestCertificate> certificate_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread listener_;
    std::thread watchdog_;
    mutable std::mutex mutex_;
    std::condition_variable stopSignal_;
    bool stopping_ = false;
    int served_ = 0;
    int inFlight_ = 0;
    int mostAtOnce_ = 0;
    std::size_t flooded_ = 0;
    std::map<std::string, Fault> faults_;
    std::set<std::string> released_;
    std::vector<Request> requested_;
};

}  // namespace testsupport
