// The manager's wake and start steps, and the start-up signal they raise.
#include "core/SystemManager.h"
#include "engine/Device.h"
#include "engine/scene/GameObject.h"
#include "platform/Ads.h"
#include "platform/PackageCheck.h"

namespace {

// Process-wide: every test starts and ends with no start-up handler and no level-up running.
[[maybe_unused]] const bool kResetForTests = (engine::Hooks::OnResetForTests([] {
                                                  SystemManager::InitHandler = SystemManager::InitializeEvent();
                                                  SystemManager::IsLevelUP = false;
                                              }),
                                              true);

}  // namespace

SystemManager::InitializeEvent::InitializeEvent() { Add([] {}); }

SystemManager::InitializeEvent::Token SystemManager::InitializeEvent::Add(InitializeDelegate handler) {
    const Token token = next_++;
    handlers_.emplace_back(token, std::move(handler));
    return token;
}

void SystemManager::InitializeEvent::Remove(Token token) {
    std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
}

void SystemManager::InitializeEvent::Raise() {
    const auto snapshot = handlers_;  // handlers remove themselves while it runs
    for (const auto& [token, handler] : snapshot)
        if (handler) handler();
}

void SystemManager::Awake() {
    SceneSingleton::Awake();
    engine::DontDestroyOnLoad(gameObject());
    // The primary ad wrapper belongs to the registered manager's object.
    if (Registered() == this && !GetComponent<PrimaryAdUtility>()) gameObject()->AddComponent<PrimaryAdUtility>();
    ConnectLowerLayers();
    // A duplicate sets the registered manager's language again, to the same value.
    SetLanguage(LanguageFromDevice(engine::Device::SystemLanguage()));
}

void SystemManager::Start() {
    // A duplicate is on its way out; the registered manager runs the start step alone.
    if (Registered() != this) return;

    LoadingSaveData();
    if (!IsRegistedUser()) RegistedUserData();

    ads_.SetUp();

    InitHandler.Raise();

    platform::CurrentAds().SetTertiaryAutoCache(true);  // a handler may have installed the ad layer
    platform::PackageCheck::AddListener(this, engine::BindWeak(this, [this](const platform::PackageCheck::Result& result) {
                                            OnPackageCheckResult(result);
                                        }));
}
