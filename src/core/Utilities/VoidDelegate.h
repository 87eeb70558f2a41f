#pragma once
// A completion without arguments or result. It may be empty: test before calling.
#include <functional>

namespace Utilities {

using VoidDelegate = std::function<void()>;

}  // namespace Utilities
