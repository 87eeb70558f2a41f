#pragma once
// Every setting the game reads (engine/Settings.h), so a misspelt name in settings.conf or
// the environment is warned about instead of silently ignored. A new setting goes here
// and into the README's list.
#include <span>
#include <string_view>

namespace app {

std::span<const std::string_view> KnownSettings();

}  // namespace app
