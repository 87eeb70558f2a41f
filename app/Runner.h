#pragma once
// Runs the game as the command line asks: the data folder and language first, then the
// engine, the start-up scene, the frames and the screenshot.
#include "app/RunnerOptions.h"

namespace app {

// Answers the process exit code.
int RunGame(const RunnerOptions& options);

}  // namespace app
