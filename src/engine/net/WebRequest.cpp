#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "engine/loop/FrameHooks.h"

namespace engine {
namespace {

std::function<void(const WebRequest&)>& SendObserver() {
    static std::function<void(const WebRequest&)> observer;
    return observer;
}

std::string& TrustedCertificatesOverride() {
    static std::string pemFile;
    return pemFile;
}

char LowerAscii(char ch) { return (ch >= 'A' && ch <= 'Z') ? char(ch - 'A' + 'a') : ch; }

bool IsTokenChar(unsigned char ch) {
    return std::isalnum(ch) || std::string_view("!#$%&'*+-.^_`|~").find(char(ch)) != std::string_view::npos;
}

// Control characters shown as escapes, so an error text stays on one line.
std::string Printable(const std::string& text) {
    std::string out;
    for (unsigned char ch : text) {
        if (ch == '\r') out += "\\r";
        else if (ch == '\n') out += "\\n";
        else if (ch < 0x20 || ch == 0x7f) out += "\\x" + std::string(1, "0123456789abcdef"[ch >> 4]) + "0123456789abcdef"[ch & 15];
        else out += char(ch);
    }
    return out;
}

// "" for a header that may be sent; otherwise why it may not.
std::string HeaderProblem(const std::string& name, const std::string& value) {
    bool token = !name.empty();
    for (unsigned char ch : name) token = token && IsTokenChar(ch);
    if (!token) return "Header name \"" + Printable(name) + "\" is not a valid header name";
    if (value.find_first_of("\r\n") != std::string::npos)
        return "Header " + name + " has a line break in its value";
    if (value.find('\0') != std::string::npos) return "Header " + name + " has a NUL byte in its value";
    return "";
}

const char* ReasonPhrase(long status) {
    switch (status) {
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 410: return "Gone";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return "";
    }
}

std::string HttpErrorText(long status) {
    std::string text = "HTTP " + std::to_string(status);
    if (*ReasonPhrase(status)) text += std::string(" ") + ReasonPhrase(status);
    return text;
}

std::string OverLimitText(std::uint64_t limit) {
    return "Response larger than its limit of " + std::to_string(limit) + " bytes";
}

// Redirects may always go to https; to http only from a configured http address, so https
// is never given up on the way; never to a local file.
const char* RedirectSchemes(const WebAddress& address) {
    return address.source() == AddressSource::Configured && WebTransfers::SchemeOf(address.url()) == "http"
               ? "https,http"
               : "https";
}

}  // namespace

bool HeaderNameLess::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
}

// The one multi handle of the process, and the requests it is moving on.
class WebTransferPump {
public:
    static WebTransferPump& Instance() {
        static WebTransferPump* pump = new WebTransferPump();  // outlives every static request
        return *pump;
    }

    void Start(WebRequest& request) {
        CURL* easy = curl_easy_init();
        request.easy_ = easy;
        curl_easy_setopt(easy, CURLOPT_URL, request.url().c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(&request));
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request.errorBuffer_);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Ending a transfer while its name lookup runs leaves the lookup to finish on its
        // own thread instead of waiting for it: an abort, a scene change or a quit never
        // hangs on the resolver.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebTransferPump::AppendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
        // A length announced above the limit fails before any byte; the write step stops
        // any other body the moment it passes.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.bodyLimit_));
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Salvora2");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        const bool secureOnly = request.source() == AddressSource::Document;
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, secureOnly ? "https" : "https,http,file");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, RedirectSchemes(request.address_));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(request.connectLimit_.count()));
        if (!TrustedCertificatesOverride().empty())
            curl_easy_setopt(easy, CURLOPT_CAINFO, TrustedCertificatesOverride().c_str());
        if (request.stallSeconds_ > 0) {
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, request.stallSeconds_);
        }
        curl_slist* headers = nullptr;
        for (const auto& [name, value] : request.headers_) headers = curl_slist_append(headers, (name + ": " + value).c_str());
        request.headerList_ = headers;
        if (headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        if (request.method_ == "POST") {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.requestBody_.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.requestBody_.c_str());
        }
        curl_multi_add_handle(multi_, easy);
        running_.push_back(&request);
    }

    // Detaches the curl handle; the request keeps its results.
    void Release(WebRequest& request) {
        running_.erase(std::remove(running_.begin(), running_.end(), &request), running_.end());
        refused_.erase(std::remove_if(refused_.begin(), refused_.end(), [&](const auto& item) { return item.first == &request; }),
                       refused_.end());
        if (request.easy_) {
            curl_multi_remove_handle(multi_, static_cast<CURL*>(request.easy_));
            curl_easy_cleanup(static_cast<CURL*>(request.easy_));
            request.easy_ = nullptr;
        }
        if (request.headerList_) {
            curl_slist_free_all(static_cast<curl_slist*>(request.headerList_));
            request.headerList_ = nullptr;
        }
    }

    void Refuse(WebRequest& request, std::string error) { refused_.emplace_back(&request, std::move(error)); }

    void Poll() {
        for (auto& [request, error] : std::vector<std::pair<WebRequest*, std::string>>(refused_)) {
            Release(*request);
            request->Finish(std::move(error));
        }
        if (running_.empty()) return;
        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            char* owner = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
            auto* request = reinterpret_cast<WebRequest*>(owner);
            if (!request) continue;
            const CURLcode result = message->data.result;
            long status = 0;
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            std::string error;
            if (request->overLimit_ || result == CURLE_FILESIZE_EXCEEDED)
                error = OverLimitText(request->bodyLimit_);
            else if (result != CURLE_OK)
                error = request->errorBuffer_[0] ? request->errorBuffer_ : curl_easy_strerror(result);
            else if (status >= 400)
                error = HttpErrorText(status);
            request->responseCode_ = status;
            Release(*request);
            request->Finish(std::move(error));
        }
    }

    float Progress(const WebRequest& request) const {
        if (!request.easy_) return 0.0f;
        curl_off_t total = 0, now = 0;
        curl_easy_getinfo(static_cast<CURL*>(request.easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        curl_easy_getinfo(static_cast<CURL*>(request.easy_), CURLINFO_SIZE_DOWNLOAD_T, &now);
        if (total <= 0) return 0.0f;
        return std::clamp(float(double(now) / double(total)), 0.0f, 1.0f);
    }

    std::size_t Running() const { return running_.size(); }

private:
    WebTransferPump() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, WebTransfers::kMaxConnectionsPerHost);
    }

    static std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto& request = *static_cast<WebRequest*>(user);
        const std::size_t bytes = size * count;
        if (request.body_.size() + bytes > request.bodyLimit_) {
            request.overLimit_ = true;
            return 0;  // anything short of bytes ends the transfer at once
        }
        request.body_.append(data, bytes);
        return bytes;
    }

    CURLM* multi_ = nullptr;
    std::vector<WebRequest*> running_;
    std::vector<std::pair<WebRequest*, std::string>> refused_;
};

WebRequest::WebRequest(std::string method, WebAddress address, std::string body)
    : method_(std::move(method)), address_(std::move(address)), requestBody_(std::move(body)) {}

std::shared_ptr<WebRequest> WebRequest::Get(WebAddress address) {
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(address), ""));
}

std::shared_ptr<WebRequest> WebRequest::Post(WebAddress address, std::string body) {
    return std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(address), std::move(body)));
}

WebRequest::~WebRequest() { WebTransferPump::Instance().Release(*this); }

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    // Header lines are built from these texts: a line break would smuggle in other headers,
    // and quietly leaving the header out would send a request the caller did not ask for.
    if (std::string problem = HeaderProblem(name, value); !problem.empty()) {
        if (headerError_.empty()) headerError_ = std::move(problem);
        return;
    }
    const auto [it, inserted] = headers_.try_emplace(name, value);
    if (!inserted) {
        headers_.erase(it);
        headers_.emplace(name, value);
    }
}

void WebRequest::Send() {
    if (sent_) return;
    sent_ = true;
    if (SendObserver()) SendObserver()(*this);
    // Transfers move on once per frame, right after input and queued calls, so every
    // routine and per-frame step of that frame sees the same state.
    static const bool polledEachFrame = [] {
        FrameHooks::SetNamed("web-transfers", FramePhase::AfterInput, &WebTransfers::Poll);
        return true;
    }();
    (void)polledEachFrame;
    auto& pump = WebTransferPump::Instance();
    if (!WebTransfers::SchemeAllowed(url(), source())) {
        const std::string scheme = WebTransfers::SchemeOf(url());
        pump.Refuse(*this, "Address scheme not allowed: " + (scheme.empty() ? std::string("(none)") : scheme));
    } else if (!headerError_.empty()) {
        pump.Refuse(*this, headerError_);
    } else {
        pump.Start(*this);
    }
}

void WebRequest::Abort() {
    if (!sent_ || done_) return;
    WebTransferPump::Instance().Release(*this);
    Finish("Request aborted");
}

void WebRequest::Finish(std::string error) {
    done_ = true;
    error_ = std::move(error);
}

float WebRequest::downloadProgress() const {
    if (done_) return 1.0f;
    return WebTransferPump::Instance().Progress(*this);
}

namespace WebTransfers {

void Poll() { WebTransferPump::Instance().Poll(); }
std::size_t Running() { return WebTransferPump::Instance().Running(); }
void SetSendObserver(std::function<void(const WebRequest&)> observer) { SendObserver() = std::move(observer); }
void SetTrustedCertificatesOverride(std::string pemFile) { TrustedCertificatesOverride() = std::move(pemFile); }

std::string SchemeOf(const std::string& url) {
    const auto colon = url.find("://");
    if (colon == std::string::npos || colon == 0) return "";
    std::string scheme = url.substr(0, colon);
    for (char& ch : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '+' && ch != '-' && ch != '.') return "";
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    }
    return scheme;
}

bool SchemeAllowed(const std::string& url, AddressSource source) {
    const std::string scheme = SchemeOf(url);
    if (source == AddressSource::Document) return scheme == "https";
    return scheme == "https" || scheme == "http" || scheme == "file";
}

}  // namespace WebTransfers
}  // namespace engine
