#pragma once
// The engine's web request: one HTTP(S) or file transfer on libcurl's multi interface.
// Nothing runs on another thread; WebTransfers::Poll, called once per frame, moves every
// running transfer on and finishes those that ended. A request ends exactly once: done
// with an empty error() on success, or with an error text (a transport failure, an HTTP
// status of 400 or above, an address whose scheme is not allowed, or Abort).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Where an address came from decides the schemes it may use: the build's configured roots
// may point at https, http or file; an address read from a downloaded document is https only.
enum class AddressSource { Configured, Document };

class WebRequest {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body);

    // Dropping the last reference to a running request aborts its transfer.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Before Send.
    void SetRequestHeader(const std::string& name, const std::string& value);
    void SetAddressSource(AddressSource source) { source_ = source; }
    // Ends the transfer with an error when less than one byte a second arrives for this
    // long (seconds of real time); 0 waits for ever.
    void SetStallLimit(long seconds) { stallSeconds_ = seconds; }

    // Starts the transfer. Even a request refused at once ends only in a later Poll.
    void Send();
    // Ends a running transfer now, with the error "Request aborted"; nothing when ended.
    void Abort();

    bool isDone() const { return done_; }
    bool isSent() const { return sent_; }
    const std::string& error() const { return error_; }
    long responseCode() const { return responseCode_; }
    // 0..1 of the body received; 1 once done.
    float downloadProgress() const;
    const std::string& text() const { return body_; }
    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }
    const std::map<std::string, std::string>& requestHeaders() const { return headers_; }

private:
    WebRequest(std::string method, std::string url, std::string body);
    void Finish(std::string error);
    friend class WebTransferPump;

    std::string method_;
    std::string url_;
    std::string requestBody_;
    std::map<std::string, std::string> headers_;
    AddressSource source_ = AddressSource::Document;
    long stallSeconds_ = 0;

    void* easy_ = nullptr;       // the curl handle while the transfer runs
    void* headerList_ = nullptr; // its header list
    char errorBuffer_[256] = {};
    bool sent_ = false;
    bool done_ = false;
    std::string error_;
    long responseCode_ = 0;
    std::string body_;
};

namespace WebTransfers {
// Moves every running transfer on; finished ones become isDone. Never blocks.
void Poll();
std::size_t Running();
// Every address sent since the start (or the last ClearHistory), in order; tests read it.
const std::vector<std::string>& History();
void ClearHistory();
// The scheme of an address, lower-cased ("https"); "" when it has none.
std::string SchemeOf(const std::string& url);
bool SchemeAllowed(const std::string& url, AddressSource source);
}  // namespace WebTransfers

}  // namespace engine
