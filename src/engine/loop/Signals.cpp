#include "engine/loop/Signals.h"

#include <csignal>

namespace engine::detail {
namespace {

volatile std::sig_atomic_t g_quitSignal = 0;

void OnQuitSignal(int) { g_quitSignal = 1; }

}  // namespace

void InstallQuitSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool TakeQuitSignal() {
    if (!g_quitSignal) return false;
    g_quitSignal = 0;
    return true;
}

}  // namespace engine::detail
