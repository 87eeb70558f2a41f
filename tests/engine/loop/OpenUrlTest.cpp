// Links handed to the system opener: only https and mailto, never through a shell.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/loop/Application.h"
#include "support/TempDataFolder.h"
#include "support/WaitUntil.h"

namespace {

// Records the links it is given instead of opening them; puts the system opener back.
struct RecordingOpener {
    std::vector<std::string> opened;
    RecordingOpener() {
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~RecordingOpener() { engine::Application::SetUrlOpener({}); }
};

// Sets PATH while it lives.
struct ScopedPath {
    std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
    explicit ScopedPath(const std::string& path) { ::setenv("PATH", path.c_str(), 1); }
    ~ScopedPath() { ::setenv("PATH", saved.c_str(), 1); }
};

}  // namespace

TEST(OpenUrl, OnlyHttpsAndMailtoReachTheOpener) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com/page?a=1", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"mailto:support@example.com?subject=Hi%20there&body=%0A", true},
        {"http://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nsecond-line", false},
        {"", false},
        {"--help", false},
    };
    for (const Case& c : cases) {
        RecordingOpener opener;
        engine::LogCapture log;
        EXPECT_EQ(engine::Application::OpenURL(c.url), c.opened) << c.url;
        EXPECT_EQ(opener.opened.size(), c.opened ? 1u : 0u) << c.url;
        EXPECT_EQ(log.Contains("Refused to open"), !c.opened) << c.url;
    }
}

TEST(OpenUrl, TheSystemOpenerGetsTheLinkAsOneArgumentWithoutAShell) {
    testsupport::TempDataFolder folder;
    const auto bin = folder.path() / "bin";
    std::filesystem::create_directories(bin);
    const auto received = folder.path() / "received.txt";
    const auto opener = bin / "xdg-open";
    {
        std::ofstream script(opener);
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << received.string() << ".tmp'\nmv '"
               << received.string() << ".tmp' '" << received.string() << "'\n";
    }
    ::chmod(opener.c_str(), 0755);
    // Shell syntax in a link must arrive as plain text.
    const std::string url = "https://example.com/$(touch%20pwned);x=`id`&y='q'";
    {
        ScopedPath path(bin.string() + ":/usr/bin:/bin");
        ASSERT_TRUE(engine::Application::OpenURL(url));
    }
    // The opener runs detached; a loaded machine may take a while to start it.
    testsupport::WaitUntil([&] { return std::filesystem::exists(received); }, std::chrono::seconds(30), {},
                           std::chrono::milliseconds(10));
    EXPECT_EQ(engine::ReadWholeFile(received).value_or("<nothing>"), "1|" + url);
}

TEST(OpenUrl, MissingOpenerIsReported) {
    testsupport::TempDataFolder folder;
    ScopedPath path(folder.path().string());
    engine::LogCapture log;
    EXPECT_FALSE(engine::Application::OpenURL("https://example.com"));
    EXPECT_TRUE(log.Contains("xdg-open is not installed"));
}
