// Waiting for a state, never for a time: `ready` is asked again and again
// until it holds or an overall limit has passed. The limit is generous, as
// the machine may be busy with other work; a state that comes ends the
// wait at once.
#pragma once

#include <chrono>
#include <thread>

namespace tests {

inline constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(90);

// Whether `ready` held within `limit`.
template <typename Ready>
bool WaitUntil(Ready ready, std::chrono::milliseconds limit = kPatience) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (ready()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return ready();
}

}  // namespace tests
