#pragma once
// The engine's web request: one HTTP(S) or file transfer on libcurl's multi interface.
// Nothing runs on another thread; WebTransfers::Poll, called once per frame, moves every
// running transfer on and finishes those that ended. A request ends exactly once: done
// with an empty error() on success, or with an error text (a transport failure, an HTTP
// status of 400 or above, an address whose scheme is not allowed, a bad header, a body
// over its limit, or Abort).
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Where an address came from decides the schemes it may use: the build's configured roots
// may point at https, http or file; an address read from a downloaded document is https only.
enum class AddressSource { Configured, Document };

// An address with its origin. There is no way to make one without naming the origin, so
// an address cannot lose it on the way to a request.
class WebAddress {
public:
    static WebAddress Configured(std::string url) { return WebAddress(std::move(url), AddressSource::Configured); }
    static WebAddress FromDocument(std::string url) { return WebAddress(std::move(url), AddressSource::Document); }

    const std::string& url() const { return url_; }
    AddressSource source() const { return source_; }

private:
    WebAddress(std::string url, AddressSource source) : url_(std::move(url)), source_(source) {}
    std::string url_;
    AddressSource source_;
};

// Header names compare without regard to ASCII case, as HTTP has them.
struct HeaderNameLess {
    bool operator()(std::string_view a, std::string_view b) const;
    using is_transparent = void;
};
using HeaderMap = std::map<std::string, std::string, HeaderNameLess>;

class WebRequest {
public:
    // Bodies above this end the transfer with an error; callers that know the size set less.
    static constexpr std::uint64_t kDefaultBodyLimit = 8u << 20;
    // A connect that has not succeeded by then fails instead of waiting for the system's
    // own give-up, which takes minutes.
    static constexpr std::chrono::milliseconds kDefaultConnectLimit{15000};

    static std::shared_ptr<WebRequest> Get(WebAddress address);
    static std::shared_ptr<WebRequest> Post(WebAddress address, std::string body);

    // Dropping the last reference to a running request aborts its transfer.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Before Send. A name already set in any letter case is replaced. A name that is no
    // header token, or a value with a line break, makes the request fail when sent.
    void SetRequestHeader(const std::string& name, const std::string& value);
    // Ends the transfer with an error when less than one byte a second arrives for this
    // long (seconds of real time) once connected; 0 waits for ever.
    void SetStallLimit(long seconds) { stallSeconds_ = seconds; }
    void SetConnectLimit(std::chrono::milliseconds limit) { connectLimit_ = limit; }
    // The transfer ends with an error as soon as the body would pass this many bytes.
    void SetBodyLimit(std::uint64_t bytes) { bodyLimit_ = bytes; }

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
    const std::string& url() const { return address_.url(); }
    AddressSource source() const { return address_.source(); }
    const std::string& method() const { return method_; }
    const HeaderMap& requestHeaders() const { return headers_; }

private:
    WebRequest(std::string method, WebAddress address, std::string body);
    void Finish(std::string error);
    friend class WebTransferPump;

    std::string method_;
    WebAddress address_;
    std::string requestBody_;
    HeaderMap headers_;
    std::string headerError_;  // the first bad header, refused at Send
    long stallSeconds_ = 0;
    std::chrono::milliseconds connectLimit_ = kDefaultConnectLimit;
    std::uint64_t bodyLimit_ = kDefaultBodyLimit;

    void* easy_ = nullptr;       // the curl handle while the transfer runs
    void* headerList_ = nullptr; // its header list
    char errorBuffer_[256] = {};
    bool sent_ = false;
    bool done_ = false;
    bool overLimit_ = false;
    std::string error_;
    long responseCode_ = 0;
    std::string body_;
};

namespace WebTransfers {
// Transfers to one host at a time, at most; the others wait their turn.
inline constexpr long kMaxConnectionsPerHost = 6;

// Moves every running transfer on; finished ones become isDone. Never blocks.
void Poll();
std::size_t Running();
// Told of every request as it is sent; nothing by default (tests watch traffic with it).
void SetSendObserver(std::function<void(const WebRequest&)> observer);
// Certificates (a PEM file) trusted in place of the system's store, for tests that serve
// https on loopback with a certificate of their own; "" goes back to the system's store.
void SetTrustedCertificatesOverride(std::string pemFile);
// The scheme of an address, lower-cased ("https"); "" when it has none.
std::string SchemeOf(const std::string& url);
bool SchemeAllowed(const std::string& url, AddressSource source);
}  // namespace WebTransfers

}  // namespace engine
