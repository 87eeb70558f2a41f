#include "engine/loop/Signals.h"

#include <csignal>

namespace engine::detail {
namespace {

volatile std::sig_atomic_t g_quitSignal = 0;

void OnQuitSignal(int signal) { g_quitSignal = signal; }

}  // namespace

void InstallQuitSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int TakeQuitSignal() {
    const int signal = g_quitSignal;
    g_quitSignal = 0;
    return signal;
}

}  // namespace engine::detail
