#pragma once
// Development-only work (extra log lines): runs in Debug builds, never in a shipped one.
#include <utility>

namespace Utilities::DebugEx {

template <class Action>
inline void EditorCode(Action&& action) {
#ifdef SALVORA_DEV_BUILD
    std::forward<Action>(action)();
#else
    (void)action;
#endif
}

}  // namespace Utilities::DebugEx
