// Calls into the MIDI library beside the GUI thread, each with a time
// limit. A JACK client that dies while it holds the lock of JACK's shared
// metadata makes every later opening and closing of a client on the machine
// wait for ever; the program must not wait with it. Each call runs on a
// thread of its own; the caller waits for it at most until the call's time
// is up. A call that does not come back in time is left to its thread,
// never joined: the MIDI service counts as silent from then on, one console
// line says so, and no further call is made for the rest of the run.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class MidiAuftrag {
 public:
  explicit MidiAuftrag(std::chrono::steady_clock::time_point frist) : frist_(frist) {}
  // Whether the call has come back.
  bool Zurueck();
  // Waits until the call has come back or its time is up; whether it came
  // back. Past its time the service is silent (MidiDienst::Stumm).
  bool Abwarten();
  // Whether its time is up without an answer; the service is then silent.
  bool Ueberfaellig();
  // Called by the call's thread when the call has returned.
  void Fertig();

 private:
  std::mutex lock_;
  std::condition_variable fertig_;
  bool zurueck_ = false;
  const std::chrono::steady_clock::time_point frist_;
};

namespace MidiDienst {

// How long a call may take: far more than a working service needs, even
// on a busy machine, and short enough for a learner to wait once.
inline constexpr std::chrono::milliseconds kFrist{2000};

// Starts the call on a thread of its own, its time counted from now; null
// when the service is silent or no thread can be had (nothing runs then).
std::shared_ptr<MidiAuftrag> Beginne(std::function<void()> call);
// Beginne and Abwarten: whether the call ran and came back in time.
bool Rufe(std::function<void()> call);
// Whether a call did not come back in time: from then on nothing calls the
// service.
bool Stumm();

}  // namespace MidiDienst
