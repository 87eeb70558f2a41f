// The sibling-title and outside-link calls the game makes, over core/links/OutsideLinks.h.
#include "core/SystemManager.h"
#include "core/links/OutsideLinks.h"

void SystemManager::CheckInstallSalvora1() { links::CheckSiblingInstalled(); }

void SystemManager::OnPackageCheckResult(const platform::PackageCheck::Result& result) {
    if (links::IsSiblingFound(result)) Salvora1Installed();
}

void SystemManager::Salvora1Installed() {
    if (SpecialEventCheck(SpecialEvent::Salvora_Tevri) != SpecialEvent::Noting)
        engine::Hooks::Call<Salvora1InstalledEvent>();
}

void SystemManager::CheckTwitterInstalled() { links::OpenSocialPage(); }

void SystemManager::SendMail() { links::SendSupportMail(); }
