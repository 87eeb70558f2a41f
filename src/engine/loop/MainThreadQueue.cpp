#include "engine/loop/MainThreadQueue.h"

#include <deque>
#include <mutex>

namespace engine::MainThreadQueue {
namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> calls;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void Post(std::function<void()> call) {
    if (!call) return;
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.calls.push_back(std::move(call));
}

void Post(WeakRef<Object> target, std::function<void()> call) {
    if (!call) return;
    Post([target = std::move(target), call = std::move(call)] {
        if (target) call();
    });
}

std::size_t Pending() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return q.calls.size();
}

std::size_t RunPending() {
    Queue& q = TheQueue();
    {
        // Most frames have nothing queued; an empty deque still costs an allocation.
        std::lock_guard lock(q.mutex);
        if (q.calls.empty()) return 0;
    }
    std::deque<std::function<void()>> calls;
    {
        std::lock_guard lock(q.mutex);
        calls.swap(q.calls);
    }
    for (auto& call : calls) call();
    return calls.size();
}

void Clear() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.calls.clear();
}

}  // namespace engine::MainThreadQueue
