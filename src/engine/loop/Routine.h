#pragma once
// Resumable routines: C++20 coroutines hosted by a component and stepped by the frame loop.
//
//   engine::Routine Blink(engine::Image* image) {        // parameters by value!
//       for (int i = 0; i < 3; ++i) {
//           image->color.a = 0;
//           co_await engine::WaitForSeconds{0.2f};
//           image->color.a = 1;
//           co_await engine::WaitForNextFrame{};
//       }
//   }
//   component->StartCoroutine(Blink(image));
//
// A routine runs synchronously up to its first wait, inside StartCoroutine. Each wait
// resumes on a later frame (a wait of 0 seconds too), in the routine phase after Update,
// except WaitForEndOfFrame (after drawing, this frame) and WaitForFixedUpdate (after the
// next fixed step). `co_await OtherRoutine(...)` runs the nested routine at once, up to
// its first wait, and continues the caller the moment the nested one ends.
// `co_await operation` waits for anything with isDone() or IsDone() held in a shared_ptr
// (scene loads, bundle loads). `co_await Completion{start}` waits for an operation that
// reports its end through a callback (a curtain, a fade, a message window) and goes on
// inside that callback, at the moment the operation ends, as a chained callback would.
//
// Routines die with their host: once Destroy is called on the host component or its object
// (or an ancestor) the routine is not resumed again, and its coroutine frame is destroyed
// when the destroy takes effect. Deactivating the host's object stops them at once.
// StartCoroutine on an inactive object logs a warning and runs nothing.
//
// Lifetime hazard: a coroutine keeps references, not copies, of what it refers to.
//  - Take parameters by value (a `const std::string&` parameter dangles after the call).
//  - A coroutine lambda's captures live in the lambda object, not in the coroutine frame:
//      StartCoroutine([=]() -> Routine { ... }());   // WRONG: the lambda dies at once
//    Use MakeRoutine, which keeps the lambda alive as long as the routine runs:
//      StartCoroutine(engine::MakeRoutine([=]() -> engine::Routine { ... }));
//  - A WaitUntil predicate is copied into the wait, but whatever it captures by
//    reference must outlive the wait; capture WeakRefs or the host's own members.
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Component;

// "yield null": resume in the next frame.
struct WaitForNextFrame {};
// Resume after this frame was drawn (or after the next frame's drawing when already past it).
struct WaitForEndOfFrame {};
// Resume after the next fixed-rate step (Time::fixedDeltaTime of scaled time).
struct WaitForFixedUpdate {};
// Scaled game time; 0 or less still resumes on a later frame.
struct WaitForSeconds {
    float seconds = 0.0f;
};
// Unscaled time (Time::realtimeSinceStartup).
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};
// Checked once per frame from the next frame on.
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};
// Starts an operation that takes a completion callback and waits for that callback:
//   co_await engine::Completion{[](std::function<void()> done) { Fade(1.0f, std::move(done)); }};
// The routine goes on inside done (done called within start goes on at once). A done that
// comes after the routine died with its host, or a second time, is dropped; one that never
// comes leaves the routine waiting until its host is gone. No start: nothing to wait for.
struct [[nodiscard]] Completion {
    std::function<void(std::function<void()> done)> start;
};

namespace detail {

enum class WaitKind { None, NextFrame, EndOfFrame, FixedUpdate, Seconds, Realtime, Until, While, Completion };

struct Wait {
    WaitKind kind = WaitKind::None;
    std::int64_t frame = 0;       // the frame (or fixed step) the wait was made in / resumes at
    double until = 0.0;           // Seconds / Realtime: the clock value to reach
    std::function<bool()> predicate;
    std::uint64_t token = 0;      // Completion: which operation's callback resumes it
};

// Stamp waits with the current clocks (defined with the frame loop).
Wait MakeWait(WaitForNextFrame);
Wait MakeWait(WaitForEndOfFrame);
Wait MakeWait(WaitForFixedUpdate);
Wait MakeWait(WaitForSeconds);
Wait MakeWait(WaitForSecondsRealtime);
Wait MakeWait(WaitUntil);
Wait MakeWait(WaitWhile);

template <class T>
concept HasLowerIsDone = requires(const T& t) {
    { t.isDone() } -> std::convertible_to<bool>;
};
template <class T>
concept HasUpperIsDone = requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
};

void LogRoutineFailure();

// A fresh token for one awaited completion.
std::uint64_t NextCompletionToken();
// Resumes the routine of that id when it still waits for that token and its host lives.
void ResumeCompleted(std::uint64_t routine, std::uint64_t token);

class RoutineScheduler;

}  // namespace detail

struct RoutinePromise;

class [[nodiscard]] Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = std::coroutine_handle<RoutinePromise>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return bool(handle_); }
    // The whole chain ended (normally or by an exception).
    inline bool finished() const;

    // For the scheduler: runs the innermost routine until its next wait or the end.
    inline void ResumeLeaf() const;
    inline const detail::Wait& CurrentWait() const;

private:
    friend struct RoutinePromise;
    friend class detail::RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct RoutinePromise {
    using Handle = Routine::Handle;
    RoutinePromise* root = this;       // the routine the scheduler holds
    RoutinePromise* parent = nullptr;  // the routine awaiting this one
    RoutinePromise* leaf = this;       // on the root: the innermost running routine
    detail::Wait wait;                 // on the root: what the leaf waits for
    bool finished = false;             // on the root: the whole chain ended
    bool failed = false;               // on the root: an exception escaped
    std::uint64_t id = 0;              // on the root: the scheduler's id of the routine

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            RoutinePromise& p = h.promise();
            if (p.parent && !p.root->failed) {
                p.root->leaf = p.parent;
                return Handle::from_promise(*p.parent);
            }
            p.root->finished = true;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {
        root->failed = true;
        detail::LogRoutineFailure();
    }

    struct WaitAwaiter {
        RoutinePromise* self;
        detail::Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle) noexcept { self->root->wait = std::move(wait); }
        void await_resume() const noexcept {}
    };
    template <class W>
        requires requires(W w) { detail::MakeWait(std::move(w)); }
    WaitAwaiter await_transform(W w) {
        return WaitAwaiter{this, detail::MakeWait(std::move(w))};
    }
    template <class Op>
        requires detail::HasLowerIsDone<Op> || detail::HasUpperIsDone<Op>
    WaitAwaiter await_transform(std::shared_ptr<Op> operation) {
        return WaitAwaiter{this, detail::MakeWait(WaitUntil{[operation] {
                                     if constexpr (detail::HasLowerIsDone<Op>) return !operation || operation->isDone();
                                     else return !operation || operation->IsDone();
                                 }})};
    }

    struct CompletionAwaiter {
        // Shared with the done callback, which may outlive the routine.
        struct State {
            bool starting = true;  // done called now goes on without suspending
            bool fired = false;
        };
        RoutinePromise* self;
        Completion completion;
        bool await_ready() const noexcept { return !completion.start; }
        bool await_suspend(Handle) {
            RoutinePromise* root = self->root;
            const std::uint64_t token = detail::NextCompletionToken();
            root->wait = detail::Wait{};
            root->wait.kind = detail::WaitKind::Completion;
            root->wait.token = token;
            auto state = std::make_shared<State>();
            completion.start([state, id = root->id, token] {
                if (state->fired) return;
                state->fired = true;
                if (!state->starting) detail::ResumeCompleted(id, token);
            });
            state->starting = false;
            return !state->fired;
        }
        void await_resume() noexcept { self->root->wait = detail::Wait{}; }
    };
    CompletionAwaiter await_transform(Completion completion) { return CompletionAwaiter{this, std::move(completion)}; }

    struct NestedAwaiter {
        RoutinePromise* self;
        Routine child;
        bool await_ready() const noexcept { return !child.handle_; }
        std::coroutine_handle<> await_suspend(Handle) noexcept {
            RoutinePromise& c = child.handle_.promise();
            c.parent = self;
            c.root = self->root;
            self->root->leaf = &c;
            return child.handle_;
        }
        void await_resume() const noexcept {}
    };
    NestedAwaiter await_transform(Routine&& child) { return NestedAwaiter{this, std::move(child)}; }
};

bool Routine::finished() const { return !handle_ || handle_.promise().finished; }
void Routine::ResumeLeaf() const { Handle::from_promise(*handle_.promise().leaf).resume(); }
const detail::Wait& Routine::CurrentWait() const { return handle_.promise().wait; }

// Keeps a coroutine lambda (and its captures) alive for as long as its routine runs.
template <class F>
    requires std::is_invocable_r_v<Routine, F&>
Routine MakeRoutine(F body) {
    co_await body();
}

// Names one started routine, for StopCoroutine and for asking whether it still runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    // False once it ended, was stopped or died with its host.
    bool IsRunning() const;
    explicit operator bool() const { return id_ != 0; }

private:
    std::uint64_t id_ = 0;
};

}  // namespace engine
