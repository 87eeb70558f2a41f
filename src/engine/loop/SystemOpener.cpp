#include "engine/loop/SystemOpener.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/Log.h"

namespace engine::detail {
namespace {

bool InPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty()) continue;
        if (::access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

}  // namespace

bool OpenWithSystem(const std::string& url) {
    // SDL starts xdg-open detached and cannot tell when it is missing: ask first, so the
    // player's log says why nothing opened.
    if (!InPath("xdg-open")) {
        Log::Warning("Cannot open a link: xdg-open is not installed (Debian package xdg-utils)");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(std::string("Cannot open a link: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::detail
