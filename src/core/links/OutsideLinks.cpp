#include "core/links/OutsideLinks.h"

#include <string>

#include "core/Utilities/PlayerSettingsValue.h"
#include "core/Utilities/Salvora.h"
#include "engine/Device.h"
#include "engine/Url.h"
#include "engine/loop/Application.h"
#include "platform/PackageCheck.h"
#include "tables/localize/TabulaStringLocalize.h"

namespace links {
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

void CheckSiblingInstalled() { platform::PackageCheck::Check(Utilities::Salvora::BundleID); }

bool IsSiblingFound(const platform::PackageCheck::Result& result) {
    return result.isSuccess && result.packageName == Utilities::Salvora::BundleID;
}

void OpenSocialPage() { engine::Application::OpenURL(Utilities::PlayerSettingsValue::OFFICIAL_TWITTER()); }

void SendSupportMail() {
    const std::string subject = TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::AppNameLong);
    engine::Application::OpenURL("mailto:" + Utilities::PlayerSettingsValue::MAIL_SUPPORT() +
                                 "?subject=" + engine::PercentEncode(subject) + "&body=" + engine::PercentEncode(SupportMailBody()));
}

}  // namespace links
