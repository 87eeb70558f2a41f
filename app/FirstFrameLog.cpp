#include "app/FirstFrameLog.h"

#include <time.h>
#include <unistd.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/loop/FrameHooks.h"
#include "engine/scene/SceneManager.h"

namespace app {
namespace {

double Seconds(const timespec& t) { return double(t.tv_sec) + double(t.tv_nsec) * 1e-9; }

// From the kernel's record of when this process started (clock ticks since boot); negative
// when it cannot be read.
double SecondsSinceProcessStart() {
    const auto text = engine::ReadWholeFile("/proc/self/stat");
    const auto nameEnd = text ? text->rfind(')') : std::string::npos;  // the command name may hold blanks
    if (nameEnd == std::string::npos) return -1;
    std::istringstream fields(text->substr(nameEnd + 2));
    std::string field;
    unsigned long long startTicks = 0;
    for (int i = 3; i <= 22 && fields >> field; ++i)  // the state is field 3, the start time 22
        if (i == 22) startTicks = std::stoull(field);
    timespec now{};
    if (startTicks == 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    return Seconds(now) - double(startTicks) / double(sysconf(_SC_CLK_TCK));
}

}  // namespace

void LogFirstWindowFrame() {
    // The window presents a frame before the end-of-frame step. The first scene comes in
    // at the end of the first frame, which shows only the clear colour; the first frame
    // that shows the start-up screen ends with the scene already in.
    auto hook = std::make_shared<engine::FrameHooks::HookId>();
    *hook = engine::FrameHooks::Add(engine::FramePhase::EndOfFrame, [hook] {
        if (!engine::SceneManager::GetActiveScene().IsValid()) return;
        engine::FrameHooks::Remove(*hook);
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        const double since = SecondsSinceProcessStart();
        engine::Log::Info("First frame shown " + (since >= 0 ? std::to_string(long(since * 1000)) + " ms after the start, " : "") +
                          "after " + std::to_string(long(Seconds(cpu) * 1000)) + " ms of processor time");
    });
}

}  // namespace app
