#include "core/SystemManager.h"
#include "engine/Device.h"

SystemManager::SupportLanguages SystemManager::Language() {
    const SystemManager* manager = Registered();
    return manager ? manager->_language : SupportLanguages::Japanase;
}

void SystemManager::SetLanguage(SupportLanguages language) {
    if (SystemManager* manager = Registered()) manager->_language = language;
}

SystemManager::SupportLanguages SystemManager::LanguageFromDevice(int systemLanguage) {
    switch (systemLanguage) {
        case engine::Device::kEnglish: return SupportLanguages::English;
        case engine::Device::kChineseSimplified: return SupportLanguages::ChineseSimplified;
        case engine::Device::kChineseTraditional: return SupportLanguages::ChineseTraditional;
        default: return SupportLanguages::Japanase;
    }
}
