#include "platform/PackageCheck.h"

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/Settings.h"
#include "engine/loop/MainThreadQueue.h"

namespace platform::PackageCheck {
namespace {

struct Subscription {
    engine::WeakRef<engine::Object> owner;
    Listener listener;
};

std::vector<Subscription>& Subscriptions() {
    static std::vector<Subscription> subscriptions;
    return subscriptions;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void Notify(const Result& result) {
    auto& subscriptions = Subscriptions();
    std::erase_if(subscriptions, [](const Subscription& s) { return !s.owner; });
    // A listener may subscribe another one; that one hears only later results.
    const std::vector<Subscription> current = subscriptions;
    for (const auto& s : current)
        if (s.owner && s.listener) s.listener(result);
}

}  // namespace

bool IsListedAsInstalled(const std::string& packageName) {
    std::istringstream list(engine::Settings::Get("platform.installed-packages", ""));
    std::string entry;
    while (std::getline(list, entry, ','))
        if (Trimmed(entry) == packageName) return true;
    return false;
}

void Check(const std::string& packageName) { Deliver({IsListedAsInstalled(packageName), packageName}); }

void AddListener(engine::WeakRef<engine::Object> owner, Listener listener) {
    Subscriptions().push_back({std::move(owner), std::move(listener)});
}

void Deliver(Result result) {
    engine::MainThreadQueue::Post([result = std::move(result)] { Notify(result); });
}

}  // namespace platform::PackageCheck
