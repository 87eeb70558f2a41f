#pragma once
// Starting the built salvora2 program from a test, as a player or a script would.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/AtomicFile.h"
#include "support/WaitUntil.h"

extern char** environ;

namespace apptest {

struct Process {
    pid_t pid = -1;
    std::filesystem::path output;  // stdout and stderr together
};

// Starts argv[0] (searched in PATH) with env changes ("NAME=value" sets, "NAME=" unsets),
// in folder cwd when one is given.
inline Process Start(const std::vector<std::string>& args, const std::filesystem::path& output,
                     const std::vector<std::string>& envChanges = {}, const std::filesystem::path& cwd = {}) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    for (const std::string& change : envChanges) {
        const std::string name = change.substr(0, change.find('=') + 1);
        std::erase_if(env, [&](const std::string& entry) { return entry.rfind(name, 0) == 0; });
        if (change.size() > name.size()) env.push_back(change);
    }
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    Process p;
    p.output = output;
    if (posix_spawnp(&p.pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) p.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return p;
}

inline int Wait(const Process& p) {
    int status = 0;
    if (p.pid < 0 || waitpid(p.pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Like Wait, but a process still running after the limit is killed and answers -2.
inline int WaitAtMost(const Process& p, std::chrono::seconds limit) {
    if (p.pid < 0) return -1;
    int status = 0;
    pid_t done = 0;
    const auto ended = [&] { return (done = waitpid(p.pid, &status, WNOHANG)) != 0; };
    if (!testsupport::WaitUntil(ended, limit, {}, std::chrono::milliseconds(5))) {
        ::kill(p.pid, SIGKILL);
        waitpid(p.pid, &status, 0);
        return -2;
    }
    if (done != p.pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

inline std::string Output(const Process& p) { return engine::ReadWholeFile(p.output).value_or(""); }

inline const std::string kGame = SALVORA2_EXECUTABLE;

// Whether a program is installed (found in PATH).
inline bool HasProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        if (::access((dirs.substr(start, end - start) + "/" + name).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

inline bool HasXvfbRun() { return HasProgram("xvfb-run"); }

}  // namespace apptest
