#include "support/WaitUntil.h"

#include <thread>

namespace testsupport {

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit, const std::function<void()>& step,
               std::chrono::microseconds pause) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (step) step();
        if (pause.count() > 0) std::this_thread::sleep_for(pause);
    }
    return true;
}

}  // namespace testsupport
