#include "core/net/transfer/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "engine/loop/FrameHooks.h"

namespace engine {
namespace {

std::vector<std::string>& HistoryList() {
    static std::vector<std::string> history;
    return history;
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

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

}  // namespace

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
        curl_easy_setopt(easy, CURLOPT_URL, request.url_.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(&request));
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request.errorBuffer_);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request.body_);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Salvora2");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        const bool secureOnly = request.source_ == AddressSource::Document;
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, secureOnly ? "https" : "https,http,file");
        // A redirect may never reach a local file.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secureOnly ? "https" : "https,http");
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
        refused_.erase(std::remove(refused_.begin(), refused_.end(), &request), refused_.end());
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

    void Refuse(WebRequest& request) { refused_.push_back(&request); }

    void Poll() {
        for (WebRequest* request : std::vector<WebRequest*>(refused_)) {
            Release(*request);
            request->Finish("Address scheme not allowed: " +
                            (WebTransfers::SchemeOf(request->url_).empty() ? std::string("(none)")
                                                                           : WebTransfers::SchemeOf(request->url_)));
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
            if (result != CURLE_OK)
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
    }

    CURLM* multi_ = nullptr;
    std::vector<WebRequest*> running_;
    std::vector<WebRequest*> refused_;
};

WebRequest::WebRequest(std::string method, std::string url, std::string body)
    : method_(std::move(method)), url_(std::move(url)), requestBody_(std::move(body)) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url), ""));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body) {
    return std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url), std::move(body)));
}

WebRequest::~WebRequest() { WebTransferPump::Instance().Release(*this); }

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    // Header lines are built from these texts: line breaks would smuggle in other headers.
    if (name.find_first_of("\r\n:") != std::string::npos || value.find_first_of("\r\n") != std::string::npos) return;
    headers_[name] = value;
}

void WebRequest::Send() {
    if (sent_) return;
    sent_ = true;
    HistoryList().push_back(url_);
    // Transfers move on once per frame, right after input and queued calls, so every
    // routine and per-frame step of that frame sees the same state.
    static const bool polledEachFrame = [] {
        FrameHooks::SetNamed("web-transfers", FramePhase::AfterInput, &WebTransfers::Poll);
        return true;
    }();
    (void)polledEachFrame;
    auto& pump = WebTransferPump::Instance();
    if (WebTransfers::SchemeAllowed(url_, source_))
        pump.Start(*this);
    else
        pump.Refuse(*this);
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
const std::vector<std::string>& History() { return HistoryList(); }
void ClearHistory() { HistoryList().clear(); }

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
