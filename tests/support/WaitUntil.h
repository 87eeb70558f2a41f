#pragma once
// Waiting on what takes real time (the loopback server's answers, a child process, the
// system's opener): done is asked; while it does not hold, step runs (a frame, a poll of the
// transfers, or nothing) and the thread pauses, so the threads that answer get the machine.
// Gives up once limit has passed. Answers whether done held.
//
//   ASSERT_TRUE(testsupport::WaitUntil([&] { return request->isDone(); }, 10s, engine::WebTransfers::Poll));
#include <chrono>
#include <functional>

namespace testsupport {

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit, const std::function<void()>& step = {},
               std::chrono::microseconds pause = std::chrono::milliseconds(1));

}  // namespace testsupport
