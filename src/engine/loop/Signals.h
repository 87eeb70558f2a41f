#pragma once
// SIGINT and SIGTERM turned into a flag the frame loop polls, so both end the run through
// the quit notification instead of killing it mid-frame.
namespace engine::detail {

void InstallQuitSignalHandlers();
// True once per received signal burst; clears the flag.
bool TakeQuitSignal();

}  // namespace engine::detail
