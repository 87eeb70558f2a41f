#pragma once
// Runs a test in one interface language: a registered application manager whose
// language is set, gone again (so the language reads Japanese) when this ends.
#include <memory>

#include "core/SystemManager.h"

namespace testsupport {

class ScopedLanguage {
public:
    explicit ScopedLanguage(SystemManager::SupportLanguages language) : manager_(std::make_unique<SystemManager>()) {
        SystemManager::Register(manager_.get());
        SystemManager::SetLanguage(language);
    }

private:
    std::unique_ptr<SystemManager> manager_;
};

}  // namespace testsupport
