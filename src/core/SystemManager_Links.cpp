// The sibling-title check and the links the manager opens outside the game.
#include "core/SystemManager.h"
#include "core/Utilities/PlayerSettingsValue.h"
#include "core/Utilities/Salvora.h"
#include "engine/Device.h"
#include "engine/Url.h"
#include "engine/loop/Application.h"
#include "platform/PackageCheck.h"
#include "tables/localize/TabulaStringLocalize.h"

namespace {


// The device details support asks for; the labels are padded so the colons line up.
std::string SupportMailBody() {
    using Key = Tabula::Languages::rowIds;
    std::string body;
    body += "\n";
    body += "\n";
    body += "---------" + TabulaStringLocalize::GetLocalize(Key::ContactUsUnderMessage) + "---------\n";
    body += "\n";
    body += "Device   : " + engine::Device::Model() + "\n";
    body += "OS       : " + engine::Device::OperatingSystem() + "\n";
    body += std::string("Ver      : ") + Utilities::PlayerSettingsValue::BUNDLE_VERSION + "\n";
    body += "Language : " + engine::Device::LanguageName(engine::Device::SystemLanguage()) + "\n";
    return body;
}

}  // namespace

void SystemManager::CheckInstallSalvora1() { platform::PackageCheck::Check(Utilities::Salvora::BundleID); }

void SystemManager::OnPackageCheckResult(const platform::PackageCheck::Result& result) {
    if (result.isSuccess && result.packageName == Utilities::Salvora::BundleID) Salvora1Installed();
}

void SystemManager::Salvora1Installed() {
    if (SpecialEventCheck(SpecialEvent::Salvora_Tevri) != SpecialEvent::Noting)
        engine::Hooks::Call<Salvora1InstalledEvent>();
}

void SystemManager::CheckTwitterInstalled() { engine::Application::OpenURL(Utilities::PlayerSettingsValue::OFFICIAL_TWITTER()); }

void SystemManager::SendMail() {
    const std::string subject = TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::AppNameLong);
    engine::Application::OpenURL("mailto:" + Utilities::PlayerSettingsValue::MAIL_SUPPORT() +
                                 "?subject=" + engine::PercentEncode(subject) + "&body=" + engine::PercentEncode(SupportMailBody()));
}
