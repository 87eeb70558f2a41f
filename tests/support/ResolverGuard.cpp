// Linked into every test program (see tests/CMakeLists.txt): its getaddrinfo comes before
// the C library's, so libcurl and the loopback server ask it first.
#include "support/ResolverGuard.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <netdb.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

namespace testsupport::resolver {
namespace {

struct State {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> outside;
    std::map<std::string, bool> held;  // name -> released
    std::map<std::string, int> waiting;
};

State& Shared() {
    static State* state = new State;  // outlives every thread that may still ask
    return *state;
}

std::string Lower(const char* text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

bool OfThisMachine(const std::string& name) {
    in6_addr address;
    if (inet_pton(AF_INET, name.c_str(), &address) == 1 || inet_pton(AF_INET6, name.c_str(), &address) == 1) return true;
    return name == "localhost" || (name.size() > 10 && name.ends_with(".localhost"));
}

class NoOutsideLookups : public testing::Environment {
public:
    void TearDown() override {
        std::string names;
        for (const std::string& name : OutsideNames()) names += " " + name;
        EXPECT_TRUE(names.empty()) << "this program asked the system's resolver for names outside the machine:" << names;
    }
};

[[maybe_unused]] testing::Environment* const registered = testing::AddGlobalTestEnvironment(new NoOutsideLookups);

}  // namespace

std::vector<std::string> OutsideNames() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return state.outside;
}

void Hold(const std::string& name) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.held[Lower(name.c_str())] = false;
}

void Release(const std::string& name) {
    State& state = Shared();
    {
        std::lock_guard lock(state.mutex);
        state.held[Lower(name.c_str())] = true;
    }
    state.changed.notify_all();
}

bool Waiting(const std::string& name) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    const auto it = state.waiting.find(Lower(name.c_str()));
    return it != state.waiting.end() && it->second > 0;
}

}  // namespace testsupport::resolver

extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result) {
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto real = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    if (!node) return real(node, service, hints, result);
    const std::string name = testsupport::resolver::Lower(node);
    if (testsupport::resolver::OfThisMachine(name)) return real(node, service, hints, result);

    auto& state = testsupport::resolver::Shared();
    std::unique_lock lock(state.mutex);
    if (const auto it = state.held.find(name); it != state.held.end()) {
        ++state.waiting[name];
        state.changed.wait_for(lock, std::chrono::seconds(15), [&] { return state.held[name]; });
        --state.waiting[name];
    } else {
        state.outside.push_back(name);
    }
    return EAI_NONAME;
}
