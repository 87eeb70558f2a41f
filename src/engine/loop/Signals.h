#pragma once
// SIGINT and SIGTERM turned into a flag the frame loop polls, so both end the run through
// the quit notification instead of killing it mid-frame.
namespace engine::detail {

void InstallQuitSignalHandlers();
// The signal received since the last call (SIGINT or SIGTERM), once per burst; 0 for none.
int TakeQuitSignal();

}  // namespace engine::detail
