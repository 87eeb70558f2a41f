#pragma once
// A widget's listener list. Listeners only accumulate (nothing removes one), and run in
// the order they were added. A listener added while the event runs waits for the next
// time; a listener may destroy the widget that runs it.
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) {
        if (listener) listeners_.push_back(std::move(listener));
    }
    void Invoke(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& listener : snapshot) listener(args...);
    }
    std::size_t ListenerCount() const { return listeners_.size(); }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
