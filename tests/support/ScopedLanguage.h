#pragma once
// Runs a test in one interface language. Without a registered application manager it
// registers one of its own, outside the scenes, and removes it again at the end (so the
// language reads Japanese afterwards); with one (a test that runs the engine) it sets
// that manager's language and puts the old one back at the end.
#include <memory>

#include "core/SystemManager.h"

namespace testsupport {

class ScopedLanguage {
public:
    explicit ScopedLanguage(SystemManager::SupportLanguages language) {
        if (!SystemManager::Registered()) {
            own_ = std::make_unique<SystemManager>();
            SystemManager::Register(own_.get());
        }
        previous_ = SystemManager::Language();
        SystemManager::SetLanguage(language);
    }
    ~ScopedLanguage() {
        if (!own_) SystemManager::SetLanguage(previous_);
    }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    std::unique_ptr<SystemManager> own_;
    SystemManager::SupportLanguages previous_ = SystemManager::SupportLanguages::Japanase;
};

}  // namespace testsupport
