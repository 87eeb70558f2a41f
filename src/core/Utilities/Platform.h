#pragma once
// The platform name that keys the per-platform tables and lists. This build is the Android one.
#include <string>

#include "engine/Device.h"

namespace Utilities::Platform {

inline std::string OS() { return engine::Device::PlatformOS() == "Android" ? "Android" : "iOS"; }

}  // namespace Utilities::Platform
