#include "support/LoopbackServer.h"

// The https transport; this is the one file that includes the server library.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "support/TestCertificate.h"

namespace testsupport {
namespace {

// Only plain paths below the root are served.
bool IsSafeRelativePath(const std::string& path) {
    if (path.empty() || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) return false;
    std::stringstream segments(path);
    std::string segment;
    while (std::getline(segments, segment, '/'))
        if (segment == "..") return false;
    return true;
}

std::string ContentType(const std::string& path) {
    if (path.size() >= 5 && path.compare(path.size() - 5, 5, ".json") == 0) return "application/json";
    if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".png") == 0) return "image/png";
    return "application/octet-stream";
}

}  // namespace

LoopbackServer::LoopbackServer(std::filesystem::path root) : LoopbackServer(std::move(root), Limits{}) {}

LoopbackServer::LoopbackServer(std::filesystem::path root, Limits limits, Transport transport)
    : root_(std::move(root)), limits_(limits), transport_(transport) {
    if (transport_ == Transport::Https) {
        certificate_ = std::make_unique<TestCertificate>();
        auto secure = std::make_unique<httplib::SSLServer>(certificate_->certificateFile().c_str(),
                                                           certificate_->keyFile().c_str());
        if (!secure->is_valid()) throw std::runtime_error("loopback server could not load its test certificate");
        server_ = std::move(secure);
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
    // Enough workers that the server is never what limits how many requests run at once.
    server_->new_task_queue = [] { return new httplib::ThreadPool(24); };
    server_->set_keep_alive_timeout(1);
    server_->set_keep_alive_max_count(1);  // one request a connection: stopping never waits on an idle one
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        std::string body = request.body;
        for (const auto& [name, file] : request.files) body += file.content;  // multipart parts
        Serve({request.method, request.path, request.get_header_value("Content-Type"), body}, &response);
    };
    server_->Get(R"(/.*)", handler);
    server_->Post(R"(/.*)", handler);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("loopback server could not bind to 127.0.0.1");
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that comes before the accept loop runs would be lost, and the listener would
    // never end: wait until it is running.
    for (int waited = 0; !server_->is_running() && waited < 5000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    watchdog_ = std::thread([this] {
        if (!WaitForStop(std::chrono::duration_cast<std::chrono::milliseconds>(limits_.lifetime))) Stop();
    });
}

LoopbackServer::~LoopbackServer() {
    Stop();
    if (watchdog_.joinable()) watchdog_.join();
    if (listener_.joinable()) listener_.join();
}

std::string LoopbackServer::BaseUrl() const {
    return (transport_ == Transport::Https ? "https" : "http") + std::string("://127.0.0.1:") + std::to_string(port_);
}

std::filesystem::path LoopbackServer::CertificateFile() const {
    return certificate_ ? certificate_->certificateFile() : std::filesystem::path();
}

void LoopbackServer::SetFault(const std::string& path, Fault fault) {
    std::lock_guard lock(mutex_);
    faults_[path] = std::move(fault);
}

void LoopbackServer::ClearFault(const std::string& path) {
    std::lock_guard lock(mutex_);
    faults_.erase(path);
}

void LoopbackServer::ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

void LoopbackServer::Release(const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        released_.insert(path);
    }
    stopSignal_.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requested_;
}

std::vector<std::string> LoopbackServer::RequestedPaths() const {
    std::vector<std::string> paths;
    for (const auto& request : Requests()) paths.push_back(request.path);
    return paths;
}

int LoopbackServer::MostAtOnce() const {
    std::lock_guard lock(mutex_);
    return mostAtOnce_;
}

std::size_t LoopbackServer::FloodedBytes() const {
    std::lock_guard lock(mutex_);
    return flooded_;
}

void LoopbackServer::ClearRequestLog() {
    std::lock_guard lock(mutex_);
    requested_.clear();
}

bool LoopbackServer::Running() const {
    std::lock_guard lock(mutex_);
    return !stopping_;
}

void LoopbackServer::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
    }
    stopSignal_.notify_all();
    server_->stop();
}

bool LoopbackServer::WaitForStop(std::chrono::milliseconds duration) {
    std::unique_lock lock(mutex_);
    return stopSignal_.wait_for(lock, duration, [this] { return stopping_; });
}

void LoopbackServer::Serve(const Request& request, void* target) {
    auto& response = *static_cast<httplib::Response*>(target);
    const std::string& path = request.path;
    std::optional<Fault> fault;
    bool overLimit = false;
    struct InFlight {
        LoopbackServer& server;
        ~InFlight() {
            std::lock_guard lock(server.mutex_);
            --server.inFlight_;
        }
    } inFlight{*this};
    {
        std::lock_guard lock(mutex_);
        mostAtOnce_ = std::max(mostAtOnce_, ++inFlight_);
        requested_.push_back(request);
        overLimit = ++served_ > limits_.maxRequests;
        if (const auto it = faults_.find(path); it != faults_.end()) fault = it->second;
    }
    if (overLimit) {
        response.status = 503;
        Stop();
        return;
    }
    if (fault && fault->kind == FaultKind::NotFound) {
        response.status = 404;
        return;
    }
    if (fault && fault->kind == FaultKind::Stall) {
        WaitForStop(std::chrono::duration_cast<std::chrono::milliseconds>(limits_.lifetime));
        response.status = 503;
        return;
    }
    if (fault && fault->kind == FaultKind::Hold) {
        std::unique_lock lock(mutex_);
        stopSignal_.wait(lock, [&] { return stopping_ || released_.count(path) > 0; });
        if (stopping_) {
            response.status = 503;
            return;
        }
    }
    if (fault && fault->kind == FaultKind::Delay && WaitForStop(fault->delay)) {
        response.status = 503;
        return;
    }
    if (fault && fault->kind == FaultKind::Replace) {
        response.set_content(fault->body, ContentType(path));
        return;
    }
    if (fault && fault->kind == FaultKind::Redirect) {
        response.set_redirect(fault->body);
        return;
    }
    if (fault && fault->kind == FaultKind::Flood) {
        response.set_chunked_content_provider(ContentType(path), [this](std::size_t, httplib::DataSink& sink) {
            static const std::string chunk(64 * 1024, 'f');
            constexpr std::size_t kMostEver = std::size_t(1) << 30;  // a bound even for a client that never stops
            if (!Running() || FloodedBytes() >= kMostEver || !sink.write(chunk.data(), chunk.size())) return false;
            std::lock_guard lock(mutex_);
            flooded_ += chunk.size();
            return true;
        });
        return;
    }

    const std::string relative = path.empty() ? path : path.substr(1);
    std::string body;
    if (IsSafeRelativePath(relative)) {
        std::ifstream file(root_ / relative, std::ios::binary);
        if (file && std::filesystem::is_regular_file(root_ / relative)) body.assign(std::istreambuf_iterator<char>(file), {});
        else {
            response.status = 404;
            return;
        }
    } else {
        response.status = 404;
        return;
    }

    if (fault && fault->kind == FaultKind::Truncated) {
        const std::size_t half = body.size() / 2;
        response.set_content_provider(body.size(), ContentType(path),
                                      [body, half](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          if (offset < half) sink.write(body.data() + offset, half - offset);
                                          return offset < half;  // false drops the connection
                                      });
        return;
    }
    response.set_content(body, ContentType(path));
}

}  // namespace testsupport
