#include "core/signals/StartupSignal.h"

StartupSignal::StartupSignal() { Add([] {}); }

StartupSignal::Token StartupSignal::Add(Handler handler) {
    const Token token = next_++;
    handlers_.emplace_back(token, std::move(handler));
    return token;
}

void StartupSignal::Remove(Token token) {
    std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
}

void StartupSignal::Raise() {
    const auto snapshot = handlers_;  // handlers remove themselves while it runs
    for (const auto& [token, handler] : snapshot)
        if (handler) handler();
}
