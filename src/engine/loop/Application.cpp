#include "engine/loop/Application.h"

#include <cctype>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/internal/World.h"
#include "engine/loop/SystemOpener.h"

namespace engine::Application {
namespace {

UrlOpener& Opener() {
    static UrlOpener opener;
    return opener;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

void Quit() {
    if (detail::World* world = detail::CurrentWorld()) world->quitRequested = true;
}

bool isQuitting() {
    const detail::World* world = detail::CurrentWorld();
    return world && world->quitRequested;
}

bool isPaused() {
    const detail::World* world = detail::CurrentWorld();
    return world && world->paused;
}

bool IsOpenableUrl(std::string_view url) {
    for (unsigned char ch : url)
        if (ch <= 0x20 || ch == 0x7f) return false;
    if (StartsWithNoCase(url, "https://")) return url.size() > 8;
    if (StartsWithNoCase(url, "mailto:")) return url.size() > 7;
    return false;
}

bool OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        // Only the scheme is shown: a refused link may carry anything.
        const std::string scheme = url.substr(0, std::min(url.find(':'), std::size_t(16)));
        Log::Warning("Refused to open a link that is not https or mailto (scheme \"" + scheme + "\")");
        return false;
    }
    if (const UrlOpener& opener = Opener()) return opener(url);
    return detail::OpenWithSystem(url);
}

UrlOpener SetUrlOpener(UrlOpener opener) {
    UrlOpener previous = std::move(Opener());
    Opener() = std::move(opener);
    return previous;
}

std::string persistentDataPath() { return DataFolder::Path().string(); }

}  // namespace engine::Application
