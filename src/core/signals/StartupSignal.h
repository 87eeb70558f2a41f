#pragma once
// The start-up signal: handlers by subscription order, raised once by the application
// manager's start step. Raising calls each handler present when the raise began once,
// even one that removes itself (or another) meanwhile.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class StartupSignal {
public:
    using Handler = std::function<void()>;
    using Token = std::uint64_t;

    StartupSignal();  // holds one handler that does nothing, so it is never empty
    Token Add(Handler handler);
    void Remove(Token token);
    void Raise();
    std::size_t Count() const { return handlers_.size(); }

private:
    std::vector<std::pair<Token, Handler>> handlers_;
    Token next_ = 1;
};
