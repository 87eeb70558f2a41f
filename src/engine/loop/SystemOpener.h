#pragma once
// Hands a link to the desktop's opener through SDL (xdg-open, started without a shell).
#include <string>

namespace engine::detail {

// Starts the opener detached, the link as its single argument; false (and a log line)
// when no opener is installed or it cannot be started.
bool OpenWithSystem(const std::string& url);

}  // namespace engine::detail
