#pragma once
// Calls up the layers. A lower layer cannot include the one above it, so for each thing it
// asks of a higher layer it declares a slot: a type naming the call's signature. The
// higher layer installs a function there when it starts and keeps the token it gets back;
// the token's end uninstalls the function and brings back what the slot held before, so a
// test can lay a double over the real one for a while. A slot that nobody filled does
// nothing and answers the result type's default, with one log line.
//
//   // the lower layer: what the back key asks of the interface root
//   struct IsOpenMenusHook : engine::HookSlot<bool()> {};
//   if (engine::Hooks::Call<IsOpenMenusHook>()) ...
//
//   // the higher layer, when it starts; the token lives as long as the root
//   tokens_.Add(engine::Hooks::Install<IsOpenMenusHook>([] { return DefaultUI::IsOpenMenus(); }));
//
// Tests start from empty slots: ResetAllForTests empties every slot and puts back the
// process-wide state registered with OnResetForTests. Main thread only.
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class Signature>
struct HookSlot;

template <class R, class... Args>
struct HookSlot<R(Args...)> {
    using Result = R;
    using Function = std::function<R(Args...)>;
};

// Uninstalls its function when it ends (or on Uninstall). Move-only.
class HookToken {
public:
    HookToken() = default;
    HookToken(void (*remove)(std::uint64_t id), std::uint64_t id) : remove_(remove), id_(id) {}
    HookToken(HookToken&& other) noexcept : remove_(std::exchange(other.remove_, nullptr)), id_(other.id_) {}
    HookToken& operator=(HookToken&& other) noexcept;
    HookToken(const HookToken&) = delete;
    HookToken& operator=(const HookToken&) = delete;
    ~HookToken() { Uninstall(); }

    void Uninstall();
    explicit operator bool() const { return remove_ != nullptr; }

private:
    void (*remove_)(std::uint64_t id) = nullptr;
    std::uint64_t id_ = 0;
};

// The tokens of everything one owner installed; they end with it, newest first.
class HookTokens {
public:
    HookTokens() = default;
    HookTokens(HookTokens&&) noexcept = default;
    HookTokens& operator=(HookTokens&& other) noexcept;
    ~HookTokens() { Clear(); }

    HookTokens& Add(HookToken token);
    HookTokens& Add(HookTokens tokens);
    void Clear();
    bool empty() const { return tokens_.empty(); }

private:
    std::vector<HookToken> tokens_;
};

namespace hooks_detail {

std::uint64_t NextId();
void RegisterSlot(void (*reset)());
// One line per slot until the next test reset.
void LogEmpty(const std::type_info& slot, bool& logged);

template <class Slot>
class Storage {
public:
    using Entries = std::vector<std::pair<std::uint64_t, typename Slot::Function>>;

    // Never destroyed: a token kept until the process ends may outlive any other static.
    static Entries& Installed() {
        static Entries* entries = [] {
            RegisterSlot(&Reset);
            return new Entries();
        }();
        return *entries;
    }
    static bool& Logged() {
        static bool logged = false;
        return logged;
    }
    static void Remove(std::uint64_t id) {
        std::erase_if(Installed(), [id](const auto& entry) { return entry.first == id; });
    }
    static void Reset() {
        Installed().clear();
        Logged() = false;
    }
};

}  // namespace hooks_detail

namespace Hooks {

// fn answers the slot's calls until the token ends; then the one before it does again.
template <class Slot>
[[nodiscard]] HookToken Install(typename Slot::Function fn) {
    using Storage = hooks_detail::Storage<Slot>;
    const std::uint64_t id = hooks_detail::NextId();
    Storage::Installed().emplace_back(id, std::move(fn));
    return HookToken(&Storage::Remove, id);
}

// The function now installed; empty when none is.
template <class Slot>
typename Slot::Function Get() {
    const auto& installed = hooks_detail::Storage<Slot>::Installed();
    return installed.empty() ? typename Slot::Function() : installed.back().second;
}

template <class Slot>
bool Installed() {
    const auto& installed = hooks_detail::Storage<Slot>::Installed();
    return !installed.empty() && installed.back().second;
}

// The installed function's answer; none installed: the result's default, after one log line.
template <class Slot, class... Args>
typename Slot::Result Call(Args&&... args) {
    // A copy: the function may uninstall itself, or install another, while it runs.
    if (const typename Slot::Function fn = Get<Slot>()) return fn(std::forward<Args>(args)...);
    hooks_detail::LogEmpty(typeid(Slot), hooks_detail::Storage<Slot>::Logged());
    if constexpr (!std::is_void_v<typename Slot::Result>) return typename Slot::Result{};
}

// Process-wide state that is not a hook but that every test needs fresh (the bundle
// registries, for one): reset runs with every ResetAllForTests.
void OnResetForTests(void (*reset)());
// Every slot emptied (tokens still held become harmless) and every registered reset run.
void ResetAllForTests();

}  // namespace Hooks
}  // namespace engine
