#pragma once
// The platform plug-in's installed-package check. A desktop has no other phone apps, so
// the answer comes from the setting "platform.installed-packages" (package names separated
// by commas, none by default). Like the plug-in, it never answers inside the call: every
// listener hears the result at the start of a later frame.
#include <functional>
#include <string>

#include "engine/scene/Object.h"

namespace platform::PackageCheck {

struct Result {
    bool isSuccess = false;  // the package is installed
    std::string packageName;
};
using Listener = std::function<void(const Result&)>;

// Asks whether packageName is installed.
void Check(const std::string& packageName);
// Listens to every later result while owner lives.
void AddListener(engine::WeakRef<engine::Object> owner, Listener listener);
// Hands a result to the listeners on a later frame, as the plug-in would (tests script
// failures and answers about other packages with it).
void Deliver(Result result);
// Whether the setting lists packageName.
bool IsListedAsInstalled(const std::string& packageName);

}  // namespace platform::PackageCheck
