#include "engine/Hooks.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Log.h"

namespace engine {

HookToken& HookToken::operator=(HookToken&& other) noexcept {
    if (this != &other) {
        Uninstall();
        remove_ = std::exchange(other.remove_, nullptr);
        id_ = other.id_;
    }
    return *this;
}

void HookToken::Uninstall() {
    if (auto remove = std::exchange(remove_, nullptr)) remove(id_);
}

HookTokens& HookTokens::operator=(HookTokens&& other) noexcept {
    if (this != &other) {
        Clear();
        tokens_ = std::move(other.tokens_);
    }
    return *this;
}

HookTokens& HookTokens::Add(HookToken token) {
    tokens_.push_back(std::move(token));
    return *this;
}

HookTokens& HookTokens::Add(HookTokens tokens) {
    for (HookToken& token : tokens.tokens_) tokens_.push_back(std::move(token));
    tokens.tokens_.clear();
    return *this;
}

void HookTokens::Clear() {
    while (!tokens_.empty()) tokens_.pop_back();
}

namespace hooks_detail {
namespace {

// Never destroyed, like the slots themselves.
std::vector<void (*)()>& SlotResets() {
    static auto* resets = new std::vector<void (*)()>();
    return *resets;
}

std::vector<void (*)()>& StateResets() {
    static auto* resets = new std::vector<void (*)()>();
    return *resets;
}

std::string NameOf(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

std::uint64_t NextId() {
    static std::uint64_t next = 0;
    return ++next;
}

void RegisterSlot(void (*reset)()) { SlotResets().push_back(reset); }

void LogEmpty(const std::type_info& slot, bool& logged) {
    if (logged) return;
    logged = true;
    Log::Info("Nothing is installed for " + NameOf(slot) + "; the call does nothing");
}

}  // namespace hooks_detail

namespace Hooks {

void OnResetForTests(void (*reset)()) {
    auto& resets = hooks_detail::StateResets();
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void ResetAllForTests() {
    for (auto reset : hooks_detail::SlotResets()) reset();
    for (auto reset : hooks_detail::StateResets()) reset();
}

}  // namespace Hooks
}  // namespace engine
