#include "core/SystemManager.h"

namespace {
SystemManager* g_registered = nullptr;
}

SystemManager::SupportLanguages SystemManager::Language() {
    return g_registered ? g_registered->_language : SupportLanguages::Japanase;
}

void SystemManager::SetLanguage(SupportLanguages language) {
    if (g_registered) g_registered->_language = language;
}

void SystemManager::Register(SystemManager* manager) {
    if (!g_registered) g_registered = manager;
}

void SystemManager::Unregister(SystemManager* manager) {
    if (g_registered == manager) g_registered = nullptr;
}

SystemManager* SystemManager::Registered() { return g_registered; }
