// The sibling-title check through the package plug-in, and the links the manager opens:
// the support mail and the social-network page.
#include <gtest/gtest.h>

#include "core/TutorialManager.h"
#include "core/manager/ManagerFixture.h"
#include "engine/Device.h"
#include "platform/PackageCheck.h"
#include "support/ScopedLanguage.h"

namespace {

using managertest::ManagerTest;

class SiblingAndLinks : public ManagerTest {
protected:
    void SetUp() override {
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        CreateManager();
        Step();
        siblingVisit = engine::Hooks::Install<SystemManager::Salvora1InstalledEvent>([this] { ++siblingVisits; });
    }

    static std::string Decode(const std::string& text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '%' && i + 2 < text.size()) {
                out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    }

    std::vector<std::string> opened;
    int siblingVisits = 0;
    engine::HookToken siblingVisit;
};

TEST_F(SiblingAndLinks, TheSiblingTitleAnswerComesLaterAndOnlyWhenItsEventIsDue) {
    engine::Settings::SetOverride("platform.installed-packages", "com.example.other, jp.orVell.game.Salvora");
    SystemManager::CheckInstallSalvora1();
    EXPECT_EQ(siblingVisits, 0) << "never inside the call";
    Step();
    EXPECT_EQ(siblingVisits, 1);

    // Results the manager ignores.
    struct Case {
        const char* what;
        platform::PackageCheck::Result result;
    };
    const Case ignored[] = {
        {"failed check", {false, "jp.orVell.game.Salvora"}},
        {"another package", {true, "com.example.other"}},
        {"other letter case", {true, "jp.orvell.game.salvora"}},
    };
    for (const Case& c : ignored) {
        platform::PackageCheck::Deliver(c.result);
        Step();
        EXPECT_EQ(siblingVisits, 1) << c.what;
    }

    // Not installed.
    engine::Settings::SetOverride("platform.installed-packages", "");
    SystemManager::CheckInstallSalvora1();
    Step();
    EXPECT_EQ(siblingVisits, 1);

    // Installed, but the visit already happened.
    engine::Settings::SetOverride("platform.installed-packages", "jp.orVell.game.Salvora");
    SystemManager::SaveData().UnlockIllusts.push_back({20, Utilities::IllustState::New});
    SystemManager::CheckInstallSalvora1();
    Step();
    EXPECT_EQ(siblingVisits, 1);
}

TEST_F(SiblingAndLinks, SupportMailIsAMailtoLinkWithTheEncodedSubjectAndDeviceDetails) {
    engine::Settings::SetOverride("mail.support", "help@salvora2.example");
    engine::Device::SetLocaleOverride("zh_TW.UTF-8");
    testsupport::ScopedLanguage english(SystemManager::SupportLanguages::English);
    SystemManager::SendMail();
    ASSERT_EQ(opened.size(), 1u);
    const std::string& link = opened[0];

    const std::string prefix = "mailto:help@salvora2.example?subject=";
    ASSERT_EQ(link.rfind(prefix, 0), 0u) << link;
    const std::size_t bodyAt = link.find("&body=");
    ASSERT_NE(bodyAt, std::string::npos);
    const std::string subject = link.substr(prefix.size(), bodyAt - prefix.size());
    const std::string body = link.substr(bodyAt + 6);
    EXPECT_EQ(subject, "Salvora%EF%BC%92%3A%20Aoveth%27s%20Dream%20Club");
    // A data component: only unreserved characters and escapes.
    EXPECT_EQ(body.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%"),
              std::string::npos);
    EXPECT_EQ(Decode(body), "\n"
                            "\n"
                            "---------The following content is as it is---------\n"
                            "\n"
                            "Device   : " + engine::Device::Model() + "\n"
                            "OS       : " + engine::Device::OperatingSystem() + "\n"
                            "Ver      : 1.1.0\n"
                            "Language : ChineseTraditional\n");
}

TEST_F(SiblingAndLinks, TheSocialPageOpensFromItsSetting) {
    engine::Settings::SetOverride("url.official-twitter", "https://social.example/salvora");
    SystemManager::CheckTwitterInstalled();
    EXPECT_EQ(opened, std::vector<std::string>{"https://social.example/salvora"});
}

}  // namespace
