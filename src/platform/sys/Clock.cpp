/*
 * Measures milliseconds on the steady clock from a start point taken at static initialisation, and
 * sleeps the calling thread on request.
 */
#include "platform/sys/Clock.h"

#include <chrono>
#include <thread>

namespace {
using SteadyClock = std::chrono::steady_clock;
// Taken during static initialisation, before main runs.
const SteadyClock::time_point program_start = SteadyClock::now();
}  // namespace

int MilliSecs() {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - program_start);
  return static_cast<int>(ms.count());
}

void Delay(int ms) {
  // Zero or negative waits return at once.
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
