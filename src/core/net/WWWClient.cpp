#include "core/net/WWWClient.h"

#include "core/net/WWWForm.h"
#include "engine/loop/Time.h"
#include "engine/render/OutsidePicture.h"

namespace WWWKit {

struct WWWClient::State {
    State(engine::Component* hostComponent, engine::WebAddress target) : host(hostComponent), address(std::move(target)) {}
    engine::WeakRef<engine::Component> host;
    engine::WebAddress address;
    std::shared_ptr<engine::WebRequest> request;
    WWWForm form;
    engine::HeaderMap headers;
    float timeout = -1.0f;
    FinishedDelegate onDone, onFail;
    DisposedDelegate onDisposed;
    bool disposed = false;
    bool requested = false;
};

namespace {

// The frame clock adds up frame steps, so a time-out due on a step boundary may come out a
// hair short of it; this much counts as reached.
constexpr double kClockSlack = 1e-4;

// Ends the transfer when the routine goes away early (its host was destroyed).
struct AbortWhenAbandoned {
    std::shared_ptr<WWWClient::State> state;
    ~AbortWhenAbandoned() {
        if (state->request && !state->request->isDone()) state->request->Abort();
    }
};

engine::Routine WatchTimeout(std::shared_ptr<WWWClient::State> state) {
    const double start = engine::Time::timeAsDouble();
    while (!state->disposed && !state->request->isDone()) {
        if (state->timeout > 0 && engine::Time::timeAsDouble() - start + kClockSlack >= state->timeout) {
            state->request->Abort();
            state->disposed = true;
            break;
        }
        co_await engine::WaitForNextFrame{};
    }
    co_await engine::WaitForNextFrame{};
}

engine::Routine RunRequest(std::shared_ptr<WWWClient::State> state) {
    AbortWhenAbandoned guard{state};
    const std::string body = state->form.Encode();
    if (!body.empty()) {
        for (const auto& [name, value] : state->form.Headers()) {
            state->headers.erase(name);
            state->headers.emplace(name, value);
        }
        state->request = engine::WebRequest::Post(state->address, body);
    } else {
        state->request = engine::WebRequest::Get(state->address);
    }
    for (const auto& [name, value] : state->headers) state->request->SetRequestHeader(name, value);
    state->request->Send();

    co_await WatchTimeout(state);

    if (state->disposed) {
        if (state->onDisposed) state->onDisposed();
    } else if (state->request->error().empty()) {
        if (state->onDone) state->onDone(state->request);
    } else if (state->onFail) {
        state->onFail(state->request);
    }
}

}  // namespace

WWWClient::WWWClient(engine::Component* host, engine::WebAddress address)
    : state_(std::make_shared<State>(host, std::move(address))) {}

const engine::HeaderMap& WWWClient::Headers() const { return state_->headers; }
void WWWClient::Headers(engine::HeaderMap headers) { state_->headers = std::move(headers); }
float WWWClient::Timeout() const { return state_->timeout; }
void WWWClient::Timeout(float seconds) { state_->timeout = seconds; }
void WWWClient::OnDone(FinishedDelegate callback) { state_->onDone = std::move(callback); }
void WWWClient::OnFail(FinishedDelegate callback) { state_->onFail = std::move(callback); }
void WWWClient::OnDisposed(DisposedDelegate callback) { state_->onDisposed = std::move(callback); }

void WWWClient::AddHeader(const std::string& headerName, const std::string& value) {
    state_->headers.emplace(headerName, value);
}
void WWWClient::AddData(const std::string& fieldName, const std::string& value) { state_->form.AddField(fieldName, value); }
void WWWClient::AddBinaryData(const std::string& fieldName, const std::string& contents) {
    state_->form.AddBinaryData(fieldName, contents, "", "");
}
void WWWClient::AddBinaryData(const std::string& fieldName, const std::string& contents, const std::string& fileName) {
    state_->form.AddBinaryData(fieldName, contents, fileName, "");
}
void WWWClient::AddBinaryData(const std::string& fieldName, const std::string& contents, const std::string& fileName,
                              const std::string& mimeType) {
    state_->form.AddBinaryData(fieldName, contents, fileName, mimeType);
}

void WWWClient::Request() {
    if (state_->requested) return;
    state_->requested = true;
    if (auto* host = state_->host.Get()) host->StartCoroutine(RunRequest(state_));
}

void WWWClient::Dispose() {
    if (!state_->request || state_->disposed) return;
    state_->request->Abort();
    state_->disposed = true;
}

std::shared_ptr<engine::WebRequest> WWWClient::PlatformRequest() const { return state_->request; }

std::shared_ptr<engine::Texture> TextureOf(const engine::WebRequest& response, std::string* error) {
    return engine::DecodeOutsidePicture(response.text(), error);
}

}  // namespace WWWKit
