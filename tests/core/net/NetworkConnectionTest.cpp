#include <gtest/gtest.h>

#include <fstream>

#include "core/SystemManager.h"
#include "core/net/NetTestFrames.h"
#include "engine/net/WebRequest.h"
#include "engine/Settings.h"
#include "support/LoopbackServer.h"
#include "support/ScopedLanguage.h"
#include "support/TempDataFolder.h"
#include "tables/localize/TabulaStringLocalize.h"

namespace {

using testsupport::LoopbackServer;

class NetworkConnectionTest : public ::testing::Test {
protected:
    NetworkConnectionTest() {
        std::ofstream(folder_.path() / "doc.json") << R"({"ok":true})";
        errorDialog_ = engine::Hooks::Install<core::hooks::ShowNetworkErrorDialog>(
            [this](SystemManager::NetworkErrorDialog dialog) { dialogs_.push_back(std::move(dialog)); });
    }
    ~NetworkConnectionTest() override {
        engine::Settings::ClearOverride("platform.network");
    }
    static const std::string& Text(Tabula::Languages::rowIds key) { return TabulaStringLocalize::GetLocalize(key); }

    testsupport::TempDataFolder folder_;
    testsupport::ScopedLanguage language_{SystemManager::SupportLanguages::English};
    LoopbackServer server_{folder_.path()};
    testsupport::NetFrames frames_;
    std::vector<SystemManager::NetworkErrorDialog> dialogs_;
    engine::HookToken errorDialog_;
};

TEST_F(NetworkConnectionTest, CallsTheCallersHandlerForEachEnding) {
    server_.SetFault("/missing.json", LoopbackServer::Fault::NotFound());
    server_.SetFault("/stall.json", LoopbackServer::Fault::Stall());
    server_.SetFault("/flood.json", LoopbackServer::Fault::Flood());
    struct Case {
        std::string path;
        bool reachable;
        std::string ending;
        bool fromDocument = false;  // such an address keeps the https-only rule
        std::size_t requested = 1;
    };
    const Case cases[] = {
        {"/doc.json", true, "done"},
        {"/missing.json", true, "fail"},
        {"/stall.json", true, "disposed"},
        // A document has a fixed bound, however much the server sends.
        {"/flood.json", true, "fail Response larger than its limit of 8388608 bytes"},
        {"/doc.json", false, "connect error", false, 0},
        {"/doc.json", true, "fail Address scheme not allowed: http", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + (c.reachable ? "" : " offline") + (c.fromDocument ? " from a document" : ""));
        const std::string url = server_.BaseUrl() + c.path;
        engine::Settings::SetOverride("platform.network", c.reachable ? "lan" : "none");
        server_.ClearRequestLog();
        std::vector<std::string> endings;
        SystemManager::NetworkConnection(
            c.fromDocument ? engine::WebAddress::FromDocument(url) : engine::WebAddress::Configured(url),
            [&](const auto& response) { endings.push_back("done " + response->text()); },
            [&] { endings.push_back("connect error"); },
            [&](const auto& response) { endings.push_back("fail " + response->error()); },
            [&] { endings.push_back("disposed"); });
        frames_.StepUntil([&] { return !endings.empty(); });  // the time-out takes 1200 frames
        frames_.Step(3);
        ASSERT_EQ(endings.size(), 1u);
        EXPECT_EQ(endings[0].substr(0, c.ending.size()), c.ending);
        EXPECT_EQ(server_.RequestedPaths().size(), c.requested);
    }
    EXPECT_TRUE(dialogs_.empty());
}

TEST_F(NetworkConnectionTest, WithoutHandlersEveryFailureShowsTheRetryDialogAndRetryRepeatsTheCall) {
    engine::Settings::SetOverride("platform.network", "none");
    SystemManager::NetworkConnection(engine::WebAddress::Configured(server_.BaseUrl() + "/missing.json"), nullptr, nullptr,
                                     nullptr, nullptr);
    ASSERT_EQ(dialogs_.size(), 1u);
    EXPECT_FALSE(dialogs_[0].yesNo);
    EXPECT_EQ(dialogs_[0].title, Text(Tabula::Languages::rowIds::NetworkErrorMessage));
    EXPECT_EQ(dialogs_[0].yesLabel, Text(Tabula::Languages::rowIds::Retry));
    EXPECT_FALSE(dialogs_[0].no);

    engine::Settings::ClearOverride("platform.network");
    server_.SetFault("/missing.json", LoopbackServer::Fault::NotFound());
    dialogs_[0].yes();  // Retry: now the request fails on the server
    ASSERT_TRUE(frames_.StepUntil([&] { return dialogs_.size() == 2; }));
    EXPECT_EQ(server_.RequestedPaths().size(), 1u);

    std::ofstream(folder_.path() / "missing.json") << "{}";
    server_.ClearFaults();
    dialogs_[1].yes();  // Retry again: success is silent
    ASSERT_TRUE(frames_.StepUntil([&] { return server_.RequestedPaths().size() == 2; }));
    frames_.Step(5);
    EXPECT_EQ(dialogs_.size(), 2u);
}

TEST_F(NetworkConnectionTest, ErrorDialogTitlesAndButtons) {
    SystemManager::ShowNetWorkErrorDialog("Download failed", [] {}, [] {});
    SystemManager::ShowNetWorkErrorDialog("", [] {});
    ASSERT_EQ(dialogs_.size(), 2u);
    EXPECT_TRUE(dialogs_[0].yesNo);
    EXPECT_EQ(dialogs_[0].title, "Download failed");
    EXPECT_EQ(dialogs_[0].noLabel, Text(Tabula::Languages::rowIds::Cancel));
    EXPECT_FALSE(dialogs_[1].yesNo);
    EXPECT_EQ(dialogs_[1].title, Text(Tabula::Languages::rowIds::NetworkErrorMessage));
    EXPECT_EQ(dialogs_[1].yesLabel, "");  // the OK style's own label
    EXPECT_NE(dialogs_[1].title, "");
}

}  // namespace
