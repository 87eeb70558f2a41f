#pragma once
// Runs the game as the command line asks: the data folder and language first, then the
// engine, the start-up scene, the frames and the screenshot.
#include "app/RunnerOptions.h"

namespace app {

// Answers the process exit code. A run that SIGINT or SIGTERM ended (after the save) ends
// the process by that signal instead.
int RunGame(const RunnerOptions& options);

}  // namespace app
