#include "engine/loop/SystemOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/Log.h"

extern char** environ;

namespace engine::detail {
namespace {

std::string FindInPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty()) continue;
        const std::filesystem::path candidate = std::filesystem::path(dir) / program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return "";
}

}  // namespace

bool OpenWithSystem(const std::string& url) {
    const std::string opener = FindInPath("xdg-open");
    if (opener.empty()) {
        Log::Warning("Cannot open a link: xdg-open is not installed");
        return false;
    }
    // Everything the children need is prepared before fork: after it only
    // async-signal-safe calls are made.
    char* const argv[] = {const_cast<char*>(opener.c_str()), const_cast<char*>(url.c_str()), nullptr};
    const pid_t child = ::fork();
    if (child < 0) {
        Log::Warning("Cannot open a link: fork failed");
        return false;
    }
    if (child == 0) {
        // Fork again so the opener is adopted by init and never left a zombie.
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execve(argv[0], argv, environ);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Log::Warning("Cannot open a link: the opener could not be started");
        return false;
    }
    return true;
}

}  // namespace engine::detail
