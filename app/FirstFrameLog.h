#pragma once
// The cold-start figure of a window run, in the log once the window has shown its first
// frame of the start-up screen: how long after the process started, and how much processor
// time (every thread, the display driver's too) it had used by then.
namespace app {

// Call once the runtime has opened its window.
void LogFirstWindowFrame();

}  // namespace app
