// The manager's wake and start steps; the start step raises the start-up signal.
#include "core/SystemManager.h"
#include "engine/Device.h"
#include "engine/scene/GameObject.h"
#include "platform/Ads.h"
#include "platform/PackageCheck.h"

namespace {

// Process-wide: every test starts and ends with no start-up handler and no level-up running.
[[maybe_unused]] const bool kResetForTests = (engine::Hooks::OnResetForTests([] {
                                                  SystemManager::InitHandler = StartupSignal();
                                                  SystemManager::IsLevelUP = false;
                                              }),
                                              true);

}  // namespace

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
